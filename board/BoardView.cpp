/*
 * Flattens the board into an array, row by row, so scans can read neighbours without going back to
 * cells or pieces.
 */
#include "board/BoardView.h"

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

void BoardView::Capture(const LevelManager& level) {
    cols_ = level.maxCols;
    rows_ = level.maxRows;
    const auto count = static_cast<std::size_t>(cols_ * rows_);
    // Resets every spot, including its counted mark, so nothing from an earlier scan carries over.
    spots_.assign(count, Spot{});
    for (std::size_t i = 0; i < count && i < level.squaresArray.size(); ++i) {
        Spot& spot = spots_[i];
        spot.cell = level.squaresArray[i].get();
        spot.piece = spot.cell ? spot.cell->item.get() : nullptr;
        if (!spot.piece) continue;
        const Item& piece = *spot.piece;
        spot.color = piece.color();
        spot.type = piece.currentType;
        const bool canLineUp = !piece.destroying && spot.type != ItemsTypes::INGREDIENT &&
                               spot.type != ItemsTypes::MEGABOMB && (!level.onlyFalling || piece.justCreatedItem);
        if (canLineUp) spot.lineColor = spot.color;
    }
}

BoardView& BoardView::Scratch() {
    // One view per thread: a second Capture overwrites the first, so scans sharing it must not be
    // nested.
    static thread_local BoardView view;
    return view;
}

}  // namespace tessera
