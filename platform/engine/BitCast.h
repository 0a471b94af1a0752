#pragma once

#include <cstring>
#include <type_traits>

namespace tessera {

// std::bit_cast where the standard library has it; the same reinterpretation through memcpy
// (which compilers turn into a register move) where it does not, as in emscripten 3.1.6.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from)
noexcept {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace tessera
