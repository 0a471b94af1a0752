#include "level/LevelFileHash.h"

#include <cstdint>

namespace tessera {

std::string LevelFileHash(std::string_view text) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kPrime;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string named = "fnv1a64:";
    for (int shift = 60; shift >= 0; shift -= 4) named += kHex[(hash >> shift) & 0xF];
    return named;
}

}  // namespace tessera
