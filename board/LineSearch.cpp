#include "board/LineSearch.h"

#include <algorithm>

#include "board/BoardView.h"
#include "board/CountedPieces.h"
#include "board/Item.h"
#include "board/Square.h"

namespace tessera {

// Walking each way until the first cell that does not carry on finds the same pieces, in
// the same order, as stepping from neighbour to neighbour.
void LineSearch::Step(int col, int row, int color, std::vector<Item*>& found, FindSeparating axis) const {
    if (!Take(col, row, color, found)) return;
    const int colStep = axis == FindSeparating::HORIZONTAL ? 1 : 0;
    const int rowStep = axis == FindSeparating::VERTICAL ? 1 : 0;
    if (colStep == 0 && rowStep == 0) return;
    for (int c = col - colStep, r = row - rowStep; Take(c, r, color, found); c -= colStep, r -= rowStep) {
    }
    for (int c = col + colStep, r = row + rowStep; Take(c, r, color, found); c += colStep, r += rowStep) {
    }
}

bool LineSearch::Take(int col, int row, int color, std::vector<Item*>& found) const {
    const BoardView::Spot& spot = view_.at(col, row);
    if (!spot.cell) return false;
    ++spot.cell->ccc;
    if (spot.lineColor != color) return false;
    if (std::find(found.begin(), found.end(), spot.piece) != found.end()) return false;
    found.push_back(spot.piece);
    return true;
}

// The step from an empty start finds exactly the stretch of equal line colours through
// the cell, which the captured board has measured already.
void LineSearch::Around(int col, int row, FindSeparating separating, int matches, std::vector<Item*>& line) const {
    line.clear();
    if (!view_.at(col, row).piece) return;
    if (separating != FindSeparating::HORIZONTAL) TakeLine(col, row, false, matches, line);
    // A vertical line kept holds this cell's piece, where the horizontal step stops at once.
    if (separating != FindSeparating::VERTICAL && line.empty()) TakeLine(col, row, true, matches, line);
}

void LineSearch::TakeLine(int col, int row, bool across, int matches, std::vector<Item*>& line) const {
    const BoardView::Spot& through = view_.at(col, row);
    const BoardView::Run run = across ? through.across : through.down;
    const bool longEnough = run.length() >= matches;
    for (int i = run.first; i <= run.last; ++i) {
        const BoardView::Spot& member = across ? view_.inside(i, row) : view_.inside(col, i);
        counted_.insert(*member.piece);
        member.counted = true;
        if (longEnough) line.push_back(member.piece);
    }
}

}  // namespace tessera
