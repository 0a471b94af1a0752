#include <cstddef>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

// Every line on the board, column by column. A cell whose piece an earlier line search
// already visited is skipped, so each line is normally found once; the corner of an L is
// found from both arms.
std::vector<LevelManager::PieceList> LevelManager::GetMatches(FindSeparating separating, int matches) {
    static thread_local PieceList line;
    newCombines.clear();
    countedSquares.clear();
    for (int col = 0; col < maxCols; ++col) {
        for (int row = 0; row < maxRows; ++row) {
            Square* cell = GetSquare(col, row, false);
            if (!cell) continue;
            const Item* piece = cell->item.get();
            if (piece && countedSquares.contains(*piece)) continue;
            cell->FindMatchesAround(separating, matches, line);
            if (line.size() >= static_cast<std::size_t>(matches)) newCombines.push_back(line);
        }
    }
    return newCombines;
}

}  // namespace tessera
