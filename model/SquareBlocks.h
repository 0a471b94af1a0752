#pragma once

#include <cstdint>

#include "model/SquareTypes.h"

namespace tessera {

// One cell of a level as the level file gives it. A new record is all zero.
struct SquareBlocks {
    SquareTypes block = SquareTypes::NONE;     // the cell itself (first digit of its token)
    std::int32_t blockStack = 0;               // "(n)": hits a wire cage takes
    SquareTypes obstacle = SquareTypes::NONE;  // what lies on the cell (second digit)
    std::int32_t obstacleStack = 0;            // "[m]": becomes the cell's stack

    friend bool operator==(const SquareBlocks&, const SquareBlocks&) = default;
};

}  // namespace tessera
