#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The goal of a level; level files give it by number on the MODE line.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class Target : std::int32_t {
    SCORE = 0,
    COLLECT = 1,
    INGREDIENT = 2,
    BLOCKS = 3,
    BOMB = 4,
};

inline constexpr std::array<std::string_view, 5> kTargetNames = {"SCORE", "COLLECT", "INGREDIENT", "BLOCKS",
                                                                 "BOMB"};

constexpr std::string_view ToString(Target value) {
    return EnumName(kTargetNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
