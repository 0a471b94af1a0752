#include "board/BoardView.h"

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

void BoardView::Capture(const LevelManager& level, bool measureLines) {
    cols_ = level.maxCols;
    rows_ = level.maxRows;
    const auto count = static_cast<std::size_t>(cols_ * rows_);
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
    if (!measureLines) return;
    MeasureRuns(true);
    MeasureRuns(false);
}

void BoardView::MeasureRuns(bool across) {
    const int lines = across ? rows_ : cols_;
    const int length = across ? cols_ : rows_;
    const int step = across ? 1 : cols_;
    Run Spot::*const field = across ? &Spot::across : &Spot::down;
    for (int line = 0; line < lines; ++line) {
        Spot* const start = spots_.data() + (across ? line * cols_ : line);
        int first = 0;
        while (first < length) {
            const int color = start[first * step].lineColor;
            int last = first;
            while (color != kNoLine && last + 1 < length && start[(last + 1) * step].lineColor == color) ++last;
            const Run run = color == kNoLine ? Run{} : Run{first, last};
            for (int i = first; i <= last; ++i) start[i * step].*field = run;
            first = last + 1;
        }
    }
}

BoardView& BoardView::Scratch() {
    static thread_local BoardView view;
    return view;
}

}  // namespace tessera
