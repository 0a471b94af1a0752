#pragma once

#include <cstdint>

namespace tessera {

// The one seedable random source of a world (xoshiro256** seeded through splitmix64).
// Every draw is computed here, bit for bit the same on every platform and library, so a
// seed and a list of touches replay a game exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    // Uniform over min .. max-1; min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // Uniform over min .. max, both ends included.
    float Range(float minInclusive, float maxInclusive);
    // Uniform over 0 .. 1, both ends included.
    float value();

private:
    std::uint64_t state_[4] = {};
};

}  // namespace tessera
