#pragma once

#include <climits>
#include <cstddef>
#include <vector>

#include "model/ItemsTypes.h"

namespace tessera {

class Item;
class LevelManager;
class Square;

// The board's cells and pieces, each looked up once and laid out side by side, for the
// scans that visit every cell several times: a lookup through the world, or a read from a
// piece object, costs more than the scan's own work. Valid until the board changes; a scan
// captures it when it begins.
class BoardView {
public:
    static constexpr int kNoLine = INT_MIN;

    // The stretch of a row or column a line through a cell covers, ends included; empty
    // (first > last) where no line can run.
    struct Run {
        int first = 0;
        int last = -1;
        int length() const { return last - first + 1; }
    };

    // What the scans read of one cell.
    struct Spot {
        Square* cell = nullptr;
        Item* piece = nullptr;
        int color = 0;
        ItemsTypes type = ItemsTypes::NONE;
        // The colour a line through this cell may have: the piece's colour when it can be
        // part of a line (not being destroyed, no colour bomb or ingredient, and a refill
        // piece in refill-only mode), otherwise kNoLine.
        int lineColor = kNoLine;
        // A line search of the current board scan has counted the piece.
        mutable bool counted = false;
    };

    void Capture(const LevelManager& level);

    // The spot at (col, row); outside the board a spot without cell or piece.
    const Spot& at(int col, int row) const {
        return col >= 0 && col < cols_ && row >= 0 && row < rows_
                   ? spots_[static_cast<std::size_t>(row * cols_ + col)]
                   : outside_;
    }
    // The same for a place known to be on the board.
    const Spot& inside(int col, int row) const { return spots_[static_cast<std::size_t>(row * cols_ + col)]; }
    // The columns of the horizontal, and the rows of the vertical, stretch of equal line
    // colours through a place on the board.
    Run Across(int col, int row) const { return Stretch(&inside(0, row), 1, cols_, col); }
    Run Down(int col, int row) const { return Stretch(&inside(col, 0), cols_, rows_, row); }
    // Some stretch of equal line colours is at least `length` long: down a column when
    // `down`, along a row when `across`.
    bool HasStretch(int length, bool down, bool across) const;
    int cols() const { return cols_; }
    int rows() const { return rows_; }

    // This thread's view, reused so that a scan allocates nothing.
    static BoardView& Scratch();

private:
    // The stretch through index `at` of `length` spots lying `stride` apart from `start`.
    static Run Stretch(const Spot* start, int stride, int length, int at) {
        const int color = start[at * stride].lineColor;
        if (color == kNoLine) return {};
        int first = at;
        int last = at;
        while (first > 0 && start[(first - 1) * stride].lineColor == color) --first;
        while (last + 1 < length && start[(last + 1) * stride].lineColor == color) ++last;
        return {first, last};
    }

    int cols_ = 0;
    int rows_ = 0;
    std::vector<Spot> spots_;
    Spot outside_;
};

}  // namespace tessera
