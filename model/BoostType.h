#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The boosts a player can buy and use.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class BoostType : std::int32_t {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    None = 8,
};

inline constexpr std::array<std::string_view, 9> kBoostTypeNames = {
    "ExtraMoves",    "Packages", "Stripes",      "ExtraTime", "Bomb",
    "Colorful_bomb", "Hand",     "Random_color", "None"};

constexpr std::string_view ToString(BoostType value) {
    return EnumName(kBoostTypeNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
