#pragma once

#include <cstddef>
#include <vector>

#include "model/LevelDefinition.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class Square;

// The level controller's board: the cells built from the level's definition and where they
// stand. It extends the definition because a cell is found by the definition's size.
class LevelGrid : public LevelDefinition {
public:
    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    Vector2 firstSquarePosition;
    std::vector<Ref<Square>> squaresArray;

    // A cell on the board is found inline: the cascade asks for cells tens of thousands
    // of times a move. Outside the board (or a removed cell) the answer comes from
    // SquareOffBoard, out of line, so the optimiser sees no null where a caller knows the
    // cell exists.
    Square* GetSquare(int col, int row, bool safe = false) const {
        if (col >= 0 && col < maxCols && row >= 0 && row < maxRows) {
            const auto index = static_cast<std::size_t>(CellIndex(col, row));
            if (index < squaresArray.size()) {
                if (Square* cell = squaresArray[index].get()) return cell;
            }
        }
        return SquareOffBoard(col, row, safe);
    }

private:
    // For GetSquare once its own look found no cell: the cell a safe look-up clamps to,
    // nothing for an unsafe one.
    Square* SquareOffBoard(int col, int row, bool safe) const;
};

}  // namespace tessera
