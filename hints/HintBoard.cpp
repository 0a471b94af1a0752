/*
 * Copies the level's cells into a flat array for the move finder. Capture reads the cells first,
 * then derives each cell's neighbour colours and the list of colours present, both of which need
 * the finished copy. The piece pointers are plain ones, so the copy is good only while those
 * pieces live.
 */
#include "hints/HintBoard.h"

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

void HintBoard::Capture(const LevelManager& level) {
    rows_ = level.maxRows;
    cols_ = level.maxCols;
    const std::size_t count = static_cast<std::size_t>(rows_ > 0 && cols_ > 0 ? rows_ * cols_ : 0);
    // Resets every cell, so no piece or colour bit survives from the previous scan.
    cells_.assign(count, HintCell{});
    colorCount_ = 0;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Square* square = level.GetSquare(col, row, false);
            if (square == nullptr) continue;
            // Row by row, as At reads it: with 9 columns, row 2 and column 4 give index 22.
            const std::size_t index = static_cast<std::size_t>(row * cols_ + col);
            HintCell& cell = cells_[index];
            cell.exists = true;
            cell.piece = square->item.get();
            cell.wire = square->type == SquareTypes::WIREBLOCK;
            cell.canGoInto = square->CanGoInto();
            if (cell.piece == nullptr) continue;
            cell.color = cell.piece->color();
            // Read from the first piece whose picture list is not empty; it stays 0 when there is
            // none.
            if (colorCount_ == 0) colorCount_ = static_cast<int>(cell.piece->items.size());
        }
    }
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            HintCell& cell = cells_[static_cast<std::size_t>(row * cols_ + col)];
            for (const HintCell* neighbour :
                 {At(row + 1, col), At(row - 1, col), At(row, col - 1), At(row, col + 1)}) {
                // Shifting a 32-bit value by 32 or more is undefined, so such colours get no bit,
                // and HasNeighbourOfColor answers true for them instead. Colour 3 sets the bit of
                // value 8.
                if (neighbour && neighbour->piece && neighbour->color >= 0 && neighbour->color < 32) {
                    cell.neighbourColors |= 1u << neighbour->color;
                }
            }
        }
    }
    colorsPresent_.assign(static_cast<std::size_t>(colorCount_), false);
    for (std::size_t index = 0; index < count; ++index) {
        const HintCell& cell = cells_[index];
        if (cell.piece != nullptr && cell.color >= 0 && cell.color < colorCount_) {
            colorsPresent_[static_cast<std::size_t>(cell.color)] = true;
        }
    }
}

bool HintBoard::HasColor(int color) const {
    // The range tests come first because they guard the index into colorsPresent_.
    return color >= 0 && color < colorCount_ && colorsPresent_[static_cast<std::size_t>(color)];
}

}  // namespace tessera
