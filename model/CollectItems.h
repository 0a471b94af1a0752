#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The colour of a collect goal slot: ItemN stands for piece colour N - 1.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class CollectItems : std::int32_t {
    None = 0,
    Item1 = 1,
    Item2 = 2,
    Item3 = 3,
    Item4 = 4,
    Item5 = 5,
    Item6 = 6,
};

inline constexpr std::array<std::string_view, 7> kCollectItemsNames = {"None",  "Item1", "Item2", "Item3",
                                                                       "Item4", "Item5", "Item6"};

constexpr std::string_view ToString(CollectItems value) {
    return EnumName(kCollectItemsNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
