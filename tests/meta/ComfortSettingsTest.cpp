/*
 * The reduced flashing setting is checked from its menu toggle to its effect on the board. The
 * toggle tests run once for each menu that carries it and compare the stored value, the getter and
 * the visible mark. The board tests play the same scene with the setting off and on, and expect
 * smaller movement and light but unchanged timing and random draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "meta/menus/MenuLookup.h"
#include "meta/settings/ComfortSettings.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

class ComfortToggle : public ::testing::TestWithParam<const char*> {
protected:
    // Opens the menu named by the test parameter and runs one frame before handing back the
    // toggle, so the mark is read from a menu that has had its first frame.
    GameObject& Open() {
        MenuLookup::Open(game.world, GetParam());
        game.RunFor(GameFixture::kFrameSeconds);
        return *MenuLookup::Find(game.world, GetParam())->Find("Image/Comfort/ReducedFlashing");
    }
    bool MarkShown(const GameObject& toggle) const { return toggle.Find("On")->activeSelf(); }

    GameFixture game;
};

TEST_P(ComfortToggle, StoresTheSettingAndShowsIt) {
    GameObject& toggle = Open();
    EXPECT_FALSE(MarkShown(toggle));
    EXPECT_FALSE(ComfortSettings::ReducedFlashing());
    // Two clicks on one toggle: the first stores 1 and shows the mark, the second stores 0 and
    // hides it.
    for (const bool on : {true, false}) {
        ASSERT_TRUE(toggle.GetComponent<Button>()->Click());
        EXPECT_EQ(game.settings.GetInt("ReducedFlashing"), on ? 1 : 0);
        EXPECT_EQ(ComfortSettings::ReducedFlashing(), on);
        EXPECT_EQ(MarkShown(toggle), on);
    }
}

TEST_P(ComfortToggle, ShowsTheStoredSettingWhenTheMenuOpens) {
    game.settings.SetInt("ReducedFlashing", 1);
    EXPECT_TRUE(MarkShown(Open()));
}

INSTANTIATE_TEST_SUITE_P(Menus, ComfortToggle, ::testing::Values("MenuPause", "Settings"));

// What a timed bomb's failure showed, and when it handed over to the continue offer.
struct Failure {
    float largestTurn = 0.0f;
    float largestGlow = 0.0f;
    int frames = 0;
    float nextRandom = 0.0f;
};

// Plays one bomb failure frame by frame and keeps the peaks. The colours form no line, and setting
// the bomb's stack to 0 sets the failure off. The loop gives up at 600 frames, so a frames value
// of 600 means that the offer was not seen in time.
Failure RunBombFailure(bool reduced) {
    BoardFixture board(testing::OpenLevelText(5, 5, 5), testing::PatternDump(5, 5, [](int col, int row) {
                           return testing::LineFreeColor(col, row) + (col == 1 && row == 1 ? "b1" : "");
                       }));
    ComfortSettings::ReducedFlashing(board.settings(), reduced);
    Item& bomb = *board.piece(1, 1);
    const float restingTurn = bomb.transform().rotation();
    bomb.stack = 0;
    Failure seen;
    while (board.level().gameStatus() != GameState::PreFailed && seen.frames < 600) {
        board.Step();
        ++seen.frames;
        seen.largestTurn = std::max(seen.largestTurn, std::abs(bomb.transform().rotation() - restingTurn));
        // The glow object may not exist in a given frame, so it is looked up again each time and
        // skipped while null.
        if (const GameObject* glow = bomb.bombSelection.get())
            seen.largestGlow = std::max(seen.largestGlow, glow->transform().localScale.x);
    }
    // Drawn after the failure has ended: the two runs get the same number only if they used the
    // generator equally often before it.
    seen.nextRandom = board.world().random().value();
    return seen;
}

TEST(ReducedFlashing, ABombFailureShakesAndFlashesLessWithTheSameTimingAndDraws) {
    const Failure full = RunBombFailure(false);
    const Failure reduced = RunBombFailure(true);
    ASSERT_LT(full.frames, 600) << "the failure reached the continue offer";
    ASSERT_GT(full.largestTurn, 0.0f);
    ASSERT_GT(full.largestGlow, 10.0f) << "the full flash covers the screen";
    // The limits are relative to the full run: if the full shake peaks at 10, the reduced one must
    // stay under 5, and a full glow of 20 allows less than 4.
    EXPECT_LT(reduced.largestTurn, full.largestTurn * 0.5f);
    EXPECT_LT(reduced.largestGlow, full.largestGlow * 0.2f);
    EXPECT_EQ(reduced.frames, full.frames);
    EXPECT_EQ(reduced.nextRandom, full.nextRandom) << "what the board generates next stays the same";
}

TEST(ReducedFlashing, BurstsOfSparksAndLightAreSmaller) {
    for (const char* effect :
         {"Prefabs/Effects/Firework", "Prefabs/Effects/StripesEffect", "Prefabs/Effects/Replace"}) {
        BoardFixture board(testing::OpenLevelText(3, 3, 3));
        // The order matters: the first copy is made before the setting is turned on and the second
        // after it, in the same world, so the setting is the only difference.
        const float full = board.world().Instantiate(effect, Vector3::zero())->transform().localScale.x;
        ComfortSettings::ReducedFlashing(board.settings(), true);
        const float reduced = board.world().Instantiate(effect, Vector3::zero())->transform().localScale.x;
        EXPECT_LT(reduced, full) << effect;
    }
}

}  // namespace
}  // namespace tessera
