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
    newCombines.clear();
    countedSquares.clear();
    BoardView& view = BoardView::Scratch();
    view.Capture(*this);
    LineSearch(view, countedSquares).Lines(separating, matches, newCombines);
    return newCombines;
}

}  // namespace tessera
