/*
 * Turns a seed into four state words and steps them to make 64-bit draws, from which the int and
 * float results are derived. The number and order of draws matter: an extra or skipped NextU64
 * call changes the results that follow.
 */
#include "platform/engine/RandomSource.h"

namespace tessera {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t mixer = seed;
    // Each call advances mixer, so even seed 0 gives four different words; an all-zero state would
    // yield only zeros.
    for (std::uint64_t& word : state_) word = SplitMix64(mixer);
}

std::uint64_t RandomSource::NextU64() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span of the full int range overflows int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^64 mod span would favour the low values; they are drawn again.
    const std::uint64_t biased = (0 - span) % span;
    // For a span of 3, 2^64 mod 3 is 1, so only a draw of 0 is rejected.
    std::uint64_t draw = NextU64();
    while (draw < biased) draw = NextU64();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float RandomSource::value() {
    // 24 bits fit a float exactly, and dividing by their largest value makes 1.0 reachable.
    constexpr float kLargest24Bit = 16777215.0f;
    return static_cast<float>(NextU64() >> 40) / kLargest24Bit;
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace tessera
