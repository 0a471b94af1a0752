#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tessera {

// Whether two texts are equal, for the labels and names the interface compares every
// frame: those are short, and a few word loads cost less than the library's compare call.
inline bool SameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    // Two loads from each end cover the text; for 8 to 16 characters they overlap.
    const auto same = [&a, &b, size]<class Word>(Word) {
        Word headA, headB, tailA, tailB;
        std::memcpy(&headA, a.data(), sizeof(Word));
        std::memcpy(&headB, b.data(), sizeof(Word));
        std::memcpy(&tailA, a.data() + size - sizeof(Word), sizeof(Word));
        std::memcpy(&tailB, b.data() + size - sizeof(Word), sizeof(Word));
        return headA == headB && tailA == tailB;
    };
    if (size < 4) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    if (size < 8) return same(std::uint32_t{});
    if (size <= 16) return same(std::uint64_t{});
    return std::memcmp(a.data(), b.data(), size) == 0;
}

}  // namespace tessera
