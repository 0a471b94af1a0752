#include <gtest/gtest.h>

#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "level/CollectedTargetFlight.h"
#include "level/LevelManager.h"
#include "tests/meta/MenuGameTest.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

struct BombRace {
    const char* name;
    const char* limit;
    // Checks that a cascade's end or an arriving copy would start while the bomb goes off.
    bool checksMeanwhile;
};

class BombGoingOff : public ::testing::TestWithParam<BombRace> {};

// The level's score already reaches its first star, so any check deciding while the bomb
// goes off would win the level; the bomb alone must decide, once, and the continue offer it
// opens must charge once.
TEST_P(BombGoingOff, FailsTheLevelOnceAndItsOfferChargesOnce) {
    MenuGame game(GetParam().limit);
    game.ChooseLevel(2);
    ASSERT_TRUE(game.PlayFromStartMenu());
    LevelManager& level = game.level();
    level.PopupScore(500, Vector3::zero(), 0);
    game.user().gem = 25;
    Item* bomb = level.GetSquare(2, 2)->item.get();
    ASSERT_NE(bomb, nullptr);
    bomb->debugType = ItemsTypes::BOMB;
    bomb->stack = 0;
    ASSERT_TRUE(game.Until([&] { return level.bombGoingOff; }, 2.0f));

    int offers = 0;
    bool wonMeanwhile = false;
    GameState before = level.gameStatus();
    const auto watch = [&] {
        const GameState now = level.gameStatus();
        if (now == GameState::PreFailed && before != GameState::PreFailed) ++offers;
        if (now == GameState::PreWinAnimations) wonMeanwhile = true;
        before = now;
    };
    if (GetParam().checksMeanwhile) {
        // A copy of a piece the move collected lands during the sequence.
        CollectedTargetFlight::Launch(level, "item/0", Vector3::zero(), Vector3::one(), 0);
    }
    for (int frame = 0; game.level().gameStatus() == GameState::Playing && frame < 600; ++frame) {
        if (GetParam().checksMeanwhile && frame % 20 == 0) level.CheckWinLose();
        if (frame == 30) {
            level.NoMatches();               // a hint search finding no move on the frozen board
            game.Click("PreFailed", "Buy");  // a tap where the offer will open
            EXPECT_EQ(game.user().gem, 25) << "nothing is paid before the offer opens";
        }
        game.game.RunFor(GameFixture::kFrameSeconds);
        watch();
    }
    ASSERT_TRUE(game.Until([&] { return game.Offer().BannerStopped(); }, 5.0f));
    EXPECT_FALSE(wonMeanwhile);
    EXPECT_EQ(level.Limit, 0) << "the sequence's seconds are not taken off the continue";

    ASSERT_TRUE(game.Click("PreFailed", "Buy"));
    const int bought = level.limitType == LIMIT::MOVES ? level.ExtraFailedMoves : level.ExtraFailedSecs;
    EXPECT_EQ(level.Limit, bought);
    for (int frame = 0; frame < 360; ++frame) {
        game.game.RunFor(GameFixture::kFrameSeconds);
        watch();
    }
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(level.gameStatus(), GameState::Playing);
    EXPECT_EQ(game.user().gem, 15);
    EXPECT_EQ(bomb->stack, 3);
}

INSTANTIATE_TEST_SUITE_P(Limits, BombGoingOff,
                         ::testing::Values(BombRace{"Moves", "0/20", false},
                                           BombRace{"MovesWithChecks", "0/20", true},
                                           BombRace{"Seconds", "1/90", false},
                                           BombRace{"SecondsWithChecks", "1/90", true}),
                         [](const ::testing::TestParamInfo<BombRace>& param) { return param.param.name; });

struct LateCopy {
    const char* name;
    // Whether the move's cascade is still running when its last copy lands.
    bool cascadeOutlastsCopies;
};

class LastMove : public ::testing::TestWithParam<LateCopy> {};

// The last move's first group sends its copy at once; the piece that completes the goal is
// collected by a later step of the same cascade. Its first copy lands with a piece still to
// collect, and that must not fail the level.
TEST_P(LastMove, IsDecidedOnlyOnceItsCascadeAndItsCopiesHaveEnded) {
    GameFixture game;
    std::string text =
        "MODE 1\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n"
        "COLLECT COUNT 2/0\nCOLLECT ITEMS 1/0\n";
    for (int row = 0; row < 5; ++row) text += "10 10 10 10 10\n";
    ASSERT_TRUE(game.StartLevel(1, text));
    LevelManager& level = game.controller();
    level.PopupScore(500, Vector3::zero(), 0);
    level.Limit = 0;
    level.DragBlocked(true);  // the last move's cascade is running

    CollectedTargetFlight::Launch(level, "item/0", Vector3::zero(), Vector3::one(), 0);
    game.RunFor(1.5f);  // the first copy has landed and asked for a decision
    EXPECT_EQ(level.gameStatus(), GameState::Playing);

    CollectedTargetFlight::Launch(level, "item/0", Vector3::zero(), Vector3::one(), 0);
    ASSERT_EQ(level.ingrCountTarget[0], 0);
    if (GetParam().cascadeOutlastsCopies) {
        game.RunFor(1.5f);
        EXPECT_EQ(level.gameStatus(), GameState::Playing);
        level.DragBlocked(false);
        level.CheckWinLose();  // the cascade's own end
    } else {
        level.DragBlocked(false);  // its end skips the check: a copy is in the air
        // The limit is out and the level about to be decided: a touch starts no move.
        Item* piece = level.GetSquare(2, 2)->item.get();
        ASSERT_NE(piece, nullptr);
        game.PointerDown(piece->transform().position());
        EXPECT_FALSE(piece->dragThis);
        game.PointerUp(piece->transform().position());
    }
    ASSERT_TRUE(game.RunUntil(GameState::PreWinAnimations, 3.0f)) << static_cast<int>(level.gameStatus());
}

INSTANTIATE_TEST_SUITE_P(Orders, LastMove,
                         ::testing::Values(LateCopy{"CopiesOutlastTheCascade", false},
                                           LateCopy{"CascadeOutlastsTheCopies", true}),
                         [](const ::testing::TestParamInfo<LateCopy>& param) { return param.param.name; });

}  // namespace
}  // namespace tessera
