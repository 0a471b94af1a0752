#pragma once

#include <string_view>

namespace tessera {

// A fault in the calling code that the program cannot go on from (reaching through an
// empty handle, a call outside any world): stops at once, with a line on standard error
// naming what broke, instead of a bare abort or touching freed memory.
[[noreturn]] void InvariantBroken(std::string_view what);

inline void Invariant(bool holds, std::string_view what) {
    if (!holds) [[unlikely]]
        InvariantBroken(what);
}

}  // namespace tessera
