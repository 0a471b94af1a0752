#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The kind of a piece.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class ItemsTypes : std::int32_t {
    NONE = 0,
    VERTICAL_STRIPPED = 1,
    HORIZONTAL_STRIPPED = 2,
    PACKAGE = 3,
    MEGABOMB = 4,
    INGREDIENT = 5,
    BOMB = 6,
};

inline constexpr std::array<std::string_view, 7> kItemsTypesNames = {
    "NONE", "VERTICAL_STRIPPED", "HORIZONTAL_STRIPPED", "PACKAGE", "MEGABOMB", "INGREDIENT", "BOMB"};

constexpr std::string_view ToString(ItemsTypes value) {
    return EnumName(kItemsTypesNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
