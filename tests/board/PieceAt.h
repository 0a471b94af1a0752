#pragma once

#include <stdexcept>
#include <string>

#include "tests/support/BoardFixture.h"

namespace tessera::testing {

// The piece on a cell that the test's dump put there.
inline Item& PieceAt(BoardFixture& board, int col, int row) {
    Item* piece = board.piece(col, row);
    if (piece == nullptr) {
        throw std::logic_error("no piece on (" + std::to_string(col) + ", " + std::to_string(row) + ")");
    }
    return *piece;
}

}  // namespace tessera::testing
