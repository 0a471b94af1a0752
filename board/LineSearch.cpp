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
void LineSearch::Around(int col, int row, FindSeparating separating, int matches,
                        std::vector<Item*>& line) const {
    line.clear();
    if (!view_.at(col, row).piece) return;
    // A vertical line kept holds this cell's piece, where the horizontal step stops at once.
    if (separating != FindSeparating::HORIZONTAL &&
        Collect(&view_.inside(col, 0), view_.cols(), view_.Down(col, row), matches, line)) {
        return;
    }
    if (separating != FindSeparating::VERTICAL)
        Collect(&view_.inside(0, row), 1, view_.Across(col, row), matches, line);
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

// Around, cell by cell, with the stretches walked in place. A spot that may not line up has
// empty stretches both ways: Around counts nothing there and keeps no line.
void LineSearch::Lines(FindSeparating separating, int matches, std::vector<std::vector<Item*>>& lines) const {
    const int cols = view_.cols();
    const int rows = view_.rows();
    if (matches <= 0) {
        // Every cell searched keeps its (maybe empty) line: the general walk.
        std::vector<Item*> line;
        for (int col = 0; col < cols; ++col) {
            for (int row = 0; row < rows; ++row) {
                const BoardView::Spot& spot = view_.inside(col, row);
                if (!spot.cell || spot.counted) continue;
                Around(col, row, separating, matches, line);
                if (line.size() >= static_cast<std::size_t>(matches)) lines.push_back(line);
            }
        }
        return;
    }
    const bool down = separating != FindSeparating::HORIZONTAL;
    const bool across = separating != FindSeparating::VERTICAL;
    // Without a stretch that long the scan keeps no line, whatever it counts; and nothing
    // reads the counted marks after the scan (a new capture clears the spots' marks).
    if (!view_.HasStretch(matches, down, across)) return;
    // Counts the spots first..last, `stride` apart from `start`; keeps them as a line when
    // there are at least `matches`.
    const auto collect = [this, matches, &lines](const BoardView::Spot* start, int stride, int first,
                                                 int last) {
        const bool longEnough = last - first + 1 >= matches;
        if (longEnough) lines.emplace_back().reserve(static_cast<std::size_t>(last - first + 1));
        for (int i = first; i <= last; ++i) {
            const BoardView::Spot& member = start[i * stride];
            counted_.insert(*member.piece);
            member.counted = true;
            if (longEnough) lines.back().push_back(member.piece);
        }
        return longEnough;
    };
    for (int col = 0; col < cols; ++col) {
        const BoardView::Spot* column = &view_.inside(col, 0);
        for (int row = 0; row < rows; ++row) {
            const BoardView::Spot& spot = column[row * cols];
            if (!spot.cell || spot.counted) continue;
            const int color = spot.lineColor;
            if (color == BoardView::kNoLine) continue;
            if (down) {
                int first = row;
                int last = row;
                while (first > 0 && column[(first - 1) * cols].lineColor == color) --first;
                while (last + 1 < rows && column[(last + 1) * cols].lineColor == color) ++last;
                if (collect(column, cols, first, last)) continue;
            }
            if (across) {
                const BoardView::Spot* line = &view_.inside(0, row);
                int first = col;
                int last = col;
                while (first > 0 && line[first - 1].lineColor == color) --first;
                while (last + 1 < cols && line[last + 1].lineColor == color) ++last;
                collect(line, 1, first, last);
            }
        }
    }
}

}  // namespace tessera
