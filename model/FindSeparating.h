#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// The direction a match search is restricted to.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class FindSeparating : std::int32_t {
    NONE = 0,
    HORIZONTAL = 1,
    VERTICAL = 2,
};

inline constexpr std::array<std::string_view, 3> kFindSeparatingNames = {"NONE", "HORIZONTAL", "VERTICAL"};

constexpr std::string_view ToString(FindSeparating value) {
    return EnumName(kFindSeparatingNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
