/*
 * Copies the level's cells and pieces into one flat row-by-row array, then answers from that array
 * whether a long enough run of equal line colours exists. Capture has to run before HasStretch,
 * which reads only the copied spots and never goes back to the level. Scratch hands out one view
 * per thread, so a later Capture there overwrites what an earlier caller on that thread captured.
 */
#include "board/BoardView.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

// Each spot is written whole, once: no clearing pass before the cells are read.
void BoardView::Capture(const LevelManager& level) {
    cols_ = level.maxCols;
    rows_ = level.maxRows;
    const auto count = static_cast<std::size_t>(cols_ * rows_);
    // Captures of an unchanged board size reuse the storage.
    if (spots_.size() != count) spots_.resize(count);
    const std::size_t cells = std::min(count, level.squaresArray.size());
    const bool onlyFalling = level.onlyFalling;
    Spot* out = spots_.data();
    const Ref<Square>* in = level.squaresArray.data();
    for (std::size_t i = 0; i < cells; ++i) {
        // A fresh Spot also resets `counted`, so marks left by the previous scan do not carry
        // over.
        Spot spot;
        spot.cell = in[i].get();
        spot.piece = spot.cell ? spot.cell->item.get() : nullptr;
        if (const Item* piece = spot.piece) {
            spot.color = piece->color();
            spot.type = piece->currentType;
            const bool canLineUp = !piece->destroying && spot.type != ItemsTypes::INGREDIENT &&
                                   spot.type != ItemsTypes::MEGABOMB &&
                                   (!onlyFalling || piece->justCreatedItem);
            if (canLineUp) spot.lineColor = spot.color;
        }
        out[i] = spot;
    }
    // When the level holds fewer squares than cols times rows, the remaining spots are blanked, or
    // they would keep pointers from an earlier capture.
    for (std::size_t i = cells; i < count; ++i) out[i] = Spot{};
}

bool BoardView::HasStretch(int length, bool down, bool across) const {
    const Spot* const begin = spots_.data();
    const Spot* const end = begin + spots_.size();
    // The general loop below tests the length only from a run's second spot on, so a run of one
    // needs its own answer.
    if (length <= 1) {
        if (!down && !across) return false;
        for (const Spot* spot = begin; spot != end; ++spot) {
            if (spot->lineColor != kNoLine) return true;
        }
        return false;
    }
    if (length == 3) {
        // The scans' case: a spot that continues the two before it, across or down.
        const std::ptrdiff_t cols = cols_;
        for (int row = 0; row < rows_; ++row) {
            const Spot* line = begin + row * cols;
            for (int col = 0; col < cols_; ++col) {
                const int color = line[col].lineColor;
                if (color == kNoLine) continue;
                if (across && col >= 2 && line[col - 1].lineColor == color &&
                    line[col - 2].lineColor == color) {
                    return true;
                }
                if (down && row >= 2 && line[col - cols].lineColor == color &&
                    line[col - 2 * cols].lineColor == color) {
                    return true;
                }
            }
        }
        return false;
    }
    // The stretches of `count` spots `stride` apart from each of `lines` starts `lineStride`
    // apart.
    const auto has = [length](const Spot* first, int lines, int lineStride, int count, int stride) {
        for (int line = 0; line < lines; ++line, first += lineStride) {
            const Spot* const last = first + static_cast<std::ptrdiff_t>(count) * stride;
            // Starting afresh on each line keeps a run from continuing from one row's end into the
            // next row.
            int previous = kNoLine;
            int run = 0;
            for (const Spot* spot = first; spot != last; spot += stride) {
                const int color = spot->lineColor;
                // Neighbouring kNoLine spots compare equal, so they are excluded here. With length
                // 4, colours 2 2 2 2 take run from 1 to 4 and return at the fourth spot.
                if (color == previous && color != kNoLine) {
                    if (++run >= length) return true;
                } else {
                    previous = color;
                    run = 1;
                }
            }
        }
        return false;
    };
    // On a 9 x 9 board column 2 is read at indices 2, 11, 20 and so on, row 2 at 18, 19, 20.
    return (down && has(begin, cols_, 1, rows_, cols_)) || (across && has(begin, rows_, cols_, cols_, 1));
}

BoardView& BoardView::Scratch() {
    static thread_local BoardView view;
    return view;
}

}  // namespace tessera
