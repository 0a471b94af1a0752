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
// the cell.
void LineSearch::Around(int col, int row, FindSeparating separating, int matches, std::vector<Item*>& line) const {
    line.clear();
    if (!view_.at(col, row).piece) return;
    // A vertical line kept holds this cell's piece, where the horizontal step stops at once.
    if (separating != FindSeparating::HORIZONTAL &&
        Collect(&view_.inside(col, 0), view_.cols(), view_.Down(col, row), matches, line)) {
        return;
    }
    if (separating != FindSeparating::VERTICAL) Collect(&view_.inside(0, row), 1, view_.Across(col, row), matches, line);
}

bool LineSearch::Collect(const BoardView::Spot* start, int stride, BoardView::Run run, int matches,
                         std::vector<Item*>& line) const {
    const bool longEnough = run.length() >= matches;
    for (int i = run.first; i <= run.last; ++i) {
        const BoardView::Spot& member = start[i * stride];
        counted_.insert(*member.piece);
        member.counted = true;
        if (longEnough) line.push_back(member.piece);
    }
    return longEnough;
}

}  // namespace tessera
