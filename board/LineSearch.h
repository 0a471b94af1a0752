#pragma once

#include <vector>

#include "board/BoardView.h"
#include "model/FindSeparating.h"

namespace tessera {

class CountedPieces;
class Item;

// The line search on a captured board: the step of Square::FindMoreMatches and the line
// through a cell of Square::FindMatchesAround, shared by them and the board scan.
class LineSearch {
public:
    LineSearch(const BoardView& view, CountedPieces& counted) : view_(view), counted_(counted) {}

    // Adds the piece at (col, row) to `found` when it carries the colour and may line up,
    // then goes on along the axis both ways (left and right, or up and down) until the
    // line ends or reaches a piece already found.
    void Step(int col, int row, int color, std::vector<Item*>& found, FindSeparating axis) const;
    // The vertical line through (col, row) when it has `matches` pieces, else the
    // horizontal one when it has, else nothing; the pieces looked at are counted.
    void Around(int col, int row, FindSeparating separating, int matches, std::vector<Item*>& line) const;
    // The board scan: every cell column by column, each from the top, that no earlier line
    // search of the scan counted asks Around; each line Around keeps is appended to `lines`.
    // A board without a stretch `matches` long keeps no line and is not walked (nor counted).
    void Lines(FindSeparating separating, int matches, std::vector<std::vector<Item*>>& lines) const;

private:
    // Adds the piece at (col, row) when it continues the line; false where the line ends.
    bool Take(int col, int row, int color, std::vector<Item*>& found) const;
    // Counts the pieces of a stretch of spots `stride` apart from `start`; keeps them in
    // `line` and answers true when the stretch is long enough.
    bool Collect(const BoardView::Spot* start, int stride, BoardView::Run run, int matches,
                 std::vector<Item*>& line) const;

    const BoardView& view_;
    CountedPieces& counted_;
};

}  // namespace tessera
