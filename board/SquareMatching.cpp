/*
 * Answers line queries for a cell by capturing the level into the shared BoardView scratch and
 * running a LineSearch from the cell's column and row.
 */
#include <vector>

#include "board/BoardView.h"
#include "board/Item.h"
#include "board/LineSearch.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

namespace {
LineSearch SearchOnCapturedBoard() {
    LevelManager& level = *LevelManager::THIS;
    BoardView& view = BoardView::Scratch();
    // Captured again on every query, so the search starts from the pieces as they stand now, not
    // from an earlier query's view.
    view.Capture(level);
    return LineSearch(view, level.countedSquares);
}
}  // namespace

void Square::FindMoreMatches(int spr_COLOR, std::vector<Item*>& countedSquares, FindSeparating separating) {
    SearchOnCapturedBoard().Step(col, row, spr_COLOR, countedSquares, separating);
}

std::vector<Item*> Square::FindMatchesAround(FindSeparating separating, int matches) {
    std::vector<Item*> line;
    // The buffer overload does the work; this one costs a new vector per call.
    FindMatchesAround(separating, matches, line);
    return line;
}

void Square::FindMatchesAround(FindSeparating separating, int matches, std::vector<Item*>& line) {
    SearchOnCapturedBoard().Around(col, row, separating, matches, line);
}

}  // namespace tessera
