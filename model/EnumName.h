#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessera {

// Every game enumeration numbers its values 0, 1, 2, ... in declaration order, so a value's
// name is its entry in the enumeration's name table; a number outside the table reads "?".
template <std::size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, std::int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) {
        return "?";
    }
    return names[static_cast<std::size_t>(value)];
}

// The highest value of the enumeration whose name table is given.
template <std::size_t N>
constexpr std::int32_t LastEnumValue(const std::array<std::string_view, N>&) {
    return static_cast<std::int32_t>(N) - 1;
}

}  // namespace tessera
