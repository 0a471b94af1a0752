/*
 * Writes the text's 64-bit FNV-1a hash in hex, highest four bits first, keeping leading zeros so
 * the length stays fixed.
 */
#include "level/LevelFileHash.h"

#include <cstdint>

#include "platform/engine/Fnv1a.h"

namespace tessera {

std::string LevelFileHash(std::string_view text) {
    const std::uint64_t hash = Fnv1a::Of(text);
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string named = "fnv1a64:";
    for (int shift = 60; shift >= 0; shift -= 4) named += kHex[(hash >> shift) & 0xF];
    return named;
}

}  // namespace tessera
