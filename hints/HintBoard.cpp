/*
 * Copies the level grid into flat arrays in one call and then answers colour questions from that
 * copy alone. The first pass notes each piece's colour as a bit; the second joins the bits of the
 * cells around each cell, so it can start only when all bits are in place. Pieces are kept as raw
 * pointers, so the copy holds good only until the board changes.
 */
#include "hints/HintBoard.h"

#include "board/Item.h"
#include "board/Square.h"
#include "level/grid/LevelGrid.h"

namespace tessera {

// Each cell is written whole, once, straight from the grid, with the colour bit of its
// piece beside it; a cell's neighbour colours are then the bits of its neighbours.
void HintBoard::Capture(const LevelGrid& level) {
    rows_ = level.maxRows;
    cols_ = level.maxCols;
    const std::size_t count = static_cast<std::size_t>(rows_ > 0 && cols_ > 0 ? rows_ * cols_ : 0);
    if (cells_.size() != count) cells_.resize(count);
    if (colorBits_.size() != count) colorBits_.resize(count);
    colorCount_ = 0;
    std::uint32_t colorsSeen = 0;
    const std::size_t squares = level.squaresArray.size();
    for (std::size_t index = 0; index < count; ++index) {
        HintCell cell;
        std::uint32_t bit = 0;
        // An index past the end of the array reads like an empty slot: a cell that does not exist.
        if (const Square* square = index < squares ? level.squaresArray[index].get() : nullptr) {
            cell.exists = true;
            cell.piece = square->item.get();
            cell.wire = square->type == SquareTypes::WIREBLOCK;
            cell.canGoInto = square->CanGoInto();
            if (const Item* piece = cell.piece) {
                cell.color = piece->color();
                if (colorCount_ == 0) colorCount_ = static_cast<int>(piece->items.size());
                // Shifting a 32-bit value by 32 or more is undefined, so such colours get no bit.
                if (cell.color >= 0 && cell.color < 32) bit = 1u << cell.color;
            }
        }
        cells_[index] = cell;
        colorBits_[index] = bit;
        colorsSeen |= bit;
    }
    const std::size_t stride = static_cast<std::size_t>(cols_);
    const std::uint32_t* bits = colorBits_.data();
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const std::size_t index = static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(col);
            std::uint32_t colors = 0;
            // The edge tests also stop a row from running into the next: with 9 columns, row 2
            // column 0 is index 18, and index 17 is the far end of row 1.
            if (row + 1 < rows_) colors |= bits[index + stride];
            if (row > 0) colors |= bits[index - stride];
            if (col > 0) colors |= bits[index - 1];
            if (col + 1 < cols_) colors |= bits[index + 1];
            cells_[index].neighbourColors = colors;
        }
    }
    colorsPresent_.assign(static_cast<std::size_t>(colorCount_), false);
    for (int c = 0; c < colorCount_ && c < 32; ++c)
        colorsPresent_[static_cast<std::size_t>(c)] = (colorsSeen >> c & 1u) != 0;
    // Colours from 32 up left no bit in colorsSeen, so the cells themselves are searched.
    if (colorCount_ > 32) {
        for (const HintCell& cell : cells_) {
            if (cell.piece != nullptr && cell.color >= 32 && cell.color < colorCount_) {
                colorsPresent_[static_cast<std::size_t>(cell.color)] = true;
            }
        }
    }
}

bool HintBoard::HasColor(int color) const {
    return color >= 0 && color < colorCount_ && colorsPresent_[static_cast<std::size_t>(color)];
}

}  // namespace tessera
