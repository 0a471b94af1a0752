#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The ingredient kind of an ingredient goal slot; an ingredient's colour code is 1000 + kind.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class Ingredients : std::int32_t {
    None = 0,
    Ingredient1 = 1,
    Ingredient2 = 2,
};

inline constexpr std::array<std::string_view, 3> kIngredientsNames = {"None", "Ingredient1", "Ingredient2"};

constexpr std::string_view ToString(Ingredients value) {
    return EnumName(kIngredientsNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
