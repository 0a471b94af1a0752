/*
 * Pins the random generator's exact output, its range limits and its link to the static Random
 * calls. Equal seeds must give equal draws, because replays depend on it, so a change that alters
 * these numbers breaks recorded games.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;

TEST(RandomSource, DrawsAreTheSameBitsEverywhere) {
    // Pinned outputs of xoshiro256** seeded through splitmix64: replays recorded on one
    // machine must play the same on every other.
    RandomSource source(42);
    EXPECT_EQ(source.NextU64(), 1546998764402558742ULL);
    EXPECT_EQ(source.NextU64(), 6990951692964543102ULL);
    EXPECT_EQ(source.NextU64(), 12544586762248559009ULL);

    // Seeding restarts the sequence. The upper bound of an integer range is excluded, so these
    // draws are 0 to 5.
    source.Seed(7);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(source.Range(0, 6));
    EXPECT_THAT(dice, ElementsAre(0, 2, 0, 4, 2, 5, 4, 4));
}

TEST(RandomSource, RangesKeepToTheirBounds) {
    RandomSource source(1);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int draw = source.Range(-2, 3);
        ASSERT_GE(draw, -2);
        ASSERT_LT(draw, 3);
        // Shifts the draws -2 to 2 onto the indices 0 to 4.
        ++seen[static_cast<std::size_t>(draw + 2)];
        const float real = source.Range(0.5f, 1.5f);
        ASSERT_GE(real, 0.5f);
        ASSERT_LE(real, 1.5f);
    }
    for (int count : seen) EXPECT_GT(count, 850);  // each of five values near 1000
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(source.Range(4, 4), 4);
    EXPECT_EQ(source.Range(9, 2), 9);
    EXPECT_EQ(source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
    // The span is 2^32 - 1, which does not fit an int, so the width must not be computed as a
    // signed difference.
    EXPECT_GE(source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::min());
}

TEST(RandomSource, TheFacadeDrawsFromTheCurrentWorld) {
    World world;
    Random::InitState(5);
    const int first = Random::Range(0, 1000);
    world.random().Seed(5);
    EXPECT_EQ(world.random().Range(0, 1000), first);
}

}  // namespace
}  // namespace tessera::test
