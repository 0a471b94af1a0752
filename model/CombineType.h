#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The shape of a candidate move.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class CombineType : std::int32_t {
    LShape = 0,
    VShape = 1,
};

inline constexpr std::array<std::string_view, 2> kCombineTypeNames = {"LShape", "VShape"};

constexpr std::string_view ToString(CombineType value) {
    return EnumName(kCombineTypeNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
