#include "hints/HintBoard.h"

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

// Each cell is written whole, once, straight from the grid; the neighbours are read by
// index.
void HintBoard::Capture(const LevelManager& level) {
    rows_ = level.maxRows;
    cols_ = level.maxCols;
    const std::size_t count = static_cast<std::size_t>(rows_ > 0 && cols_ > 0 ? rows_ * cols_ : 0);
    if (cells_.size() != count) cells_.resize(count);
    colorCount_ = 0;
    const std::size_t squares = level.squaresArray.size();
    for (std::size_t index = 0; index < count; ++index) {
        HintCell cell;
        if (const Square* square = index < squares ? level.squaresArray[index].get() : nullptr) {
            cell.exists = true;
            cell.piece = square->item.get();
            cell.wire = square->type == SquareTypes::WIREBLOCK;
            cell.canGoInto = square->CanGoInto();
            if (const Item* piece = cell.piece) {
                cell.color = piece->color();
                if (colorCount_ == 0) colorCount_ = static_cast<int>(piece->items.size());
            }
        }
        cells_[index] = cell;
    }
    colorsPresent_.assign(static_cast<std::size_t>(colorCount_), false);
    const auto bit = [](const HintCell& neighbour) {
        return neighbour.piece && neighbour.color >= 0 && neighbour.color < 32 ? 1u << neighbour.color : 0u;
    };
    const std::size_t stride = static_cast<std::size_t>(cols_);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const std::size_t index = static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(col);
            HintCell& cell = cells_[index];
            std::uint32_t colors = 0;
            if (row + 1 < rows_) colors |= bit(cells_[index + stride]);
            if (row > 0) colors |= bit(cells_[index - stride]);
            if (col > 0) colors |= bit(cells_[index - 1]);
            if (col + 1 < cols_) colors |= bit(cells_[index + 1]);
            cell.neighbourColors = colors;
            if (cell.piece != nullptr && cell.color >= 0 && cell.color < colorCount_) {
                colorsPresent_[static_cast<std::size_t>(cell.color)] = true;
            }
        }
    }
}

bool HintBoard::HasColor(int color) const {
    return color >= 0 && color < colorCount_ && colorsPresent_[static_cast<std::size_t>(color)];
}

}  // namespace tessera
