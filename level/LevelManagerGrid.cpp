/*
 * Finds a cell for a position that may lie outside the board. With safe set, the position moves to
 * the nearest cell, so on nine columns -1 becomes 0 and 9 becomes 8; otherwise such a position
 * gives null.
 */
#include <algorithm>

#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

Square* LevelManager::SquareOffBoard(int col, int row, bool safe) const {
    // An empty board has to leave here, since std::clamp must not be given an upper bound of -1
    // below its lower bound of 0.
    if (maxCols < 1 || maxRows < 1) return nullptr;
    if (safe) {
        col = std::clamp(col, 0, maxCols - 1);
        row = std::clamp(row, 0, maxRows - 1);
    } else if (col < 0 || col >= maxCols || row < 0 || row >= maxRows) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(CellIndex(col, row));
    // The cell list may be shorter than the board size suggests, so the index is checked against
    // the list itself.
    return index < squaresArray.size() ? squaresArray[index].get() : nullptr;
}

}  // namespace tessera
