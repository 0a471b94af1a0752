#include <cstddef>
#include <vector>

#include "board/BoardView.h"
#include "board/Item.h"
#include "board/LineSearch.h"
#include "level/LevelManager.h"

namespace tessera {

// Every line on the board, column by column. A cell whose piece an earlier line search
// already visited is skipped, so each line is normally found once; the corner of an L is
// found from both arms.
std::vector<LevelManager::PieceList> LevelManager::GetMatches(FindSeparating separating, int matches) {
    static thread_local PieceList line;
    newCombines.clear();
    countedSquares.clear();
    BoardView& view = BoardView::Scratch();
    view.Capture(*this);
    const LineSearch search(view, countedSquares);
    for (int col = 0; col < maxCols; ++col) {
        for (int row = 0; row < maxRows; ++row) {
            const BoardView::Spot& spot = view.at(col, row);
            // Counted in this scan: the captured board keeps the mark beside the piece.
            if (!spot.cell || spot.counted) continue;
            search.Around(col, row, separating, matches, line);
            if (line.size() >= static_cast<std::size_t>(matches)) newCombines.push_back(line);
        }
    }
    return newCombines;
}

}  // namespace tessera
