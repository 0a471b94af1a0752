/*
 * Adds points to a started level and checks the star count, the three star indicators, the star
 * sounds and the progress bar against each other. Scores go through PopupScore and add up within a
 * test, and the recorded clips are not cleared, so later checks see running totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "level/LevelManager.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

constexpr const char* kLevel = "MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 1000/2000/3000\n";

class Stars : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.StartLevel(1, kLevel)); }

    void Score(int points) { game.controller().PopupScore(points, Vector3::zero(), 0); }

    std::array<bool, 3> IndicatorsShown() const {
        const LevelManager& level = game.controller();
        return {level.star1Anim.get()->activeSelf(), level.star2Anim.get()->activeSelf(),
                level.star3Anim.get()->activeSelf()};
    }
    long StarSounds() const {
        return std::count(game.audio.clips.begin(), game.audio.clips.end(), "getStarIngr");
    }
    // Gives -1 when the bar or its fill is missing, a value that no check here expects, so a
    // missing bar fails the comparison.
    float BarFill() const {
        const GameObject* bar = game.world.Find("ProgressBar");
        const FillBar* fill = bar ? bar->GetComponent<FillBar>() : nullptr;
        return fill ? fill->fillAmount() : -1.0f;
    }

    GameFixture game;
};

TEST_F(Stars, OneBigScoreReachesEveryThresholdItPasses) {
    EXPECT_EQ(IndicatorsShown(), (std::array<bool, 3>{false, false, false}));
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);

    // 2500 passes 1000 and 2000 in one call, so two stars, two indicators and two sounds are due.
    // The bar is measured against the last threshold, 3000.
    Score(2500);

    EXPECT_EQ(game.controller().stars, 2);
    EXPECT_EQ(IndicatorsShown(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(StarSounds(), 2);
    EXPECT_FLOAT_EQ(BarFill(), 2500.0f / 3000.0f);
}

TEST_F(Stars, AnIndicatorAlreadyShownPlaysNoSoundAndTheBarStopsFull) {
    Score(1200);
    Score(100);
    EXPECT_EQ(StarSounds(), 1);

    // The total is now 1200 + 100 + 3000 = 4300, past the last threshold: two new sounds join the
    // first, and the fill is held at 1 instead of 4300/3000.
    Score(3000);
    EXPECT_EQ(game.controller().stars, 3);
    EXPECT_EQ(IndicatorsShown(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(StarSounds(), 3);
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
}

}  // namespace
}  // namespace tessera
