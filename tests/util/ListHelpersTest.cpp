/*
 * Tests the sampling, picking and shuffling helpers in two ways. With ScriptedRandom the draws are
 * fixed in advance, so the exact result and the ranges asked for can be checked. With the seeded
 * shared source the helpers run thousands of times and the counts must come out nearly even. The
 * last test checks that DRandom draws from the world that is current.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "util/ListHelpers.h"

namespace tessera {
namespace {

// Answers with the given numbers in turn and records every range it was asked for.
class ScriptedRandom : public IRandom {
public:
    using IRandom::Next;
    // Without answers, any draw fails the test, which is how the tests below prove that a helper
    // draws nothing.
    explicit ScriptedRandom(std::deque<int> answers = {}) : answers_(std::move(answers)) {}

    // The range is recorded before the script is checked, so an unexpected draw shows up in
    // `ranges` too. The answer is returned as it stands, without a check against the range.
    int Next(int minValue, int maxValue) override {
        ranges.emplace_back(minValue, maxValue);
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected draw";
            return minValue;
        }
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<std::pair<int, int>> ranges;

private:
    std::deque<int> answers_;
};

// The shared source with a fixed seed, so the counts below are the same on every run.
void SeedGlobalRandom() { Random::InitState(20240611); }

TEST(SampleRandom, ReplacesEntriesAtTheDrawnPositions) {
    // Elements 3, 4, 5 draw Next(3), Next(4), Next(5): 1 replaces entry 1, 3 misses, 0 replaces entry 0.
    ScriptedRandom random({1, 3, 0});
    const std::vector<char> sample = SampleRandom(std::string("abcde"), 2, random);
    EXPECT_EQ(sample, (std::vector<char>{'e', 'c'}));
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 4}, {0, 5}}));
}

TEST(SampleRandom, TakesEverythingFromAShortSequenceAndRefusesANegativeCount) {
    ScriptedRandom random;
    // Five are wanted and two exist, so both are taken in order and the empty script shows that no
    // draw was made.
    EXPECT_EQ(SampleRandom(std::list<int>{1, 2}, 5, random), (std::vector<int>{1, 2}));
    // With a sample size of 0 no drawn position can fall inside the sample, so nothing is kept.
    // Answers left over would not fail the test.
    ScriptedRandom drawsMiss({0, 1});
    EXPECT_TRUE(SampleRandom(std::vector<int>{1, 2}, 0, drawsMiss).empty());
    EXPECT_THROW(SampleRandom(std::vector<int>{1}, -1, random), std::invalid_argument);
}

TEST(RandomItem, OneElementNeedsNoDrawAndNoElementIsNoResult) {
    ScriptedRandom random;
    EXPECT_EQ(RandomItem(std::vector<std::string>{"only"}, random), "only");
    EXPECT_EQ(RandomItem(std::vector<int>{}, random), std::nullopt);
    EXPECT_TRUE(random.ranges.empty());
}

TEST(RandomItem, PicksEachOfThreeAboutAThirdOfTheTime) {
    SeedGlobalRandom();
    std::map<char, int> counts;
    constexpr int kDraws = 30000;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++counts[*RandomItem(std::string("abc"))];
    }
    for (const char element : {'a', 'b', 'c'}) {
        // Each count must lie within 600 of 10000.
        EXPECT_NEAR(counts[element], kDraws / 3, kDraws / 50) << element;
    }
}

TEST(Shuffle, SwapsFromTheEnd) {
    // Four elements take three draws, as the last one left has nothing to swap with.
    ScriptedRandom random({0, 2, 0});
    std::vector<char> list{'a', 'b', 'c', 'd'};
    Shuffle(list, random);
    // n=4: swap 0 and 3 -> dbca; n=3: swap 2 and 2; n=2: swap 0 and 1 -> bdca.
    EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
}

TEST(Shuffle, LeavesShortListsAloneAndOrdersTwoEitherWayEvenly) {
    ScriptedRandom none;
    std::vector<int> one{7};
    std::vector<int> empty;
    EXPECT_EQ(Shuffle(one, none), std::vector<int>{7});
    EXPECT_TRUE(Shuffle(empty, none).empty());

    SeedGlobalRandom();
    int kept = 0;
    constexpr int kShuffles = 20000;
    for (int i = 0; i < kShuffles; ++i) {
        // A new pair each round, so an 'a' in front means that this shuffle kept the order. The
        // count must end within 400 of 10000.
        std::array<char, 2> pair{'a', 'b'};
        Shuffle(pair);
        kept += pair[0] == 'a' ? 1 : 0;
    }
    EXPECT_NEAR(kept, kShuffles / 2, kShuffles / 50);
}

TEST(DRandom, DrawsFromTheCurrentWorldsSeededSource) {
    World world;
    // The scope makes this world the current one, so seeding its source also sets what DRandom
    // draws.
    WorldScope scope(world);
    const auto draws = [] {
        std::vector<int> numbers;
        for (int i = 0; i < 20; ++i) {
            numbers.push_back(DRandom::GlobalRandom().Next(3, 1000));
        }
        return numbers;
    };
    world.random().Seed(7);
    const std::vector<int> first = draws();
    world.random().Seed(7);
    EXPECT_EQ(draws(), first);
    world.random().Seed(7);
    // After the same seed, a direct draw equals the first one made through DRandom, so the wrapper
    // uses up no extra numbers.
    EXPECT_EQ(world.random().Range(3, 1000), first.front());
    // A range whose ends are equal gives back that value.
    EXPECT_EQ(DRandom::GlobalRandom().Next(5, 5), 5);
}

}  // namespace
}  // namespace tessera
