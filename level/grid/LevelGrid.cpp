#include "level/grid/LevelGrid.h"

#include <algorithm>

#include "board/Square.h"

namespace tessera {

// GetSquare comes here only when its own look found no cell: unless the place is to be
// moved onto the board, there is none (the board's holes ask this every scan).
Square* LevelGrid::SquareOffBoard(int col, int row, bool safe) const {
    if (!safe || maxCols < 1 || maxRows < 1) return nullptr;
    col = std::clamp(col, 0, maxCols - 1);
    row = std::clamp(row, 0, maxRows - 1);
    const auto index = static_cast<std::size_t>(CellIndex(col, row));
    return index < squaresArray.size() ? squaresArray[index].get() : nullptr;
}

}  // namespace tessera
