#pragma once

#include <cstdint>

namespace tessera {

// The random source of the current world (World::current()). Without a current world a
// per-thread source seeded with 0 answers, so a draw never crashes.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace tessera
