#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/EnumName.h"

namespace tessera {

// What a level's limit counts: moves or seconds.
// The numbers are fixed: level files, stored settings and arithmetic use them.
enum class LIMIT : std::int32_t {
    MOVES = 0,
    TIME = 1,
};

inline constexpr std::array<std::string_view, 2> kLIMITNames = {"MOVES", "TIME"};

constexpr std::string_view ToString(LIMIT value) {
    return EnumName(kLIMITNames, static_cast<std::int32_t>(value));
}

}  // namespace tessera
