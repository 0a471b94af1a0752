#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The type of a board cell. A level file's cell token carries a block digit (the cell
// itself: NONE is a hole, EMPTY, WIREBLOCK, SOLIDBLOCK, UNDESTROYABLE, THRIVING) and an
// obstacle digit (what lies on it: NONE, BLOCK, DOUBLEBLOCK, BOMB); the digits are these values.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class SquareTypes : std::int32_t {
    NONE = 0,
    EMPTY = 1,
    BLOCK = 2,
    WIREBLOCK = 3,
    SOLIDBLOCK = 4,
    DOUBLEBLOCK = 5,
    UNDESTROYABLE = 6,
    THRIVING = 7,
    BOMB = 8,
};

inline constexpr std::array<std::string_view, 9> kSquareTypesNames = {
    "NONE", "EMPTY", "BLOCK", "WIREBLOCK", "SOLIDBLOCK", "DOUBLEBLOCK", "UNDESTROYABLE", "THRIVING", "BOMB"};

constexpr std::string_view ToString(SquareTypes value) {
    return EnumName(kSquareTypesNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
