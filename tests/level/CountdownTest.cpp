#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Two colours: every 3 x 3 board without a line has a move, so the hint finder never
// reshuffles it (a reshuffle leaves Playing, which holds the clock).
// Roomy enough, with few colours, that the board always has a move: a dead board would be
// reshuffled, and the clock rightly stands still while that happens.
constexpr const char* kSixtySecondLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "COLOR LIMIT 3\n"
    "LIMIT 1/60\n"
    "STARS 100/200/300\n";

// A time-limited level on the board, not yet playing: the countdown has made its first pass.
class Countdown : public ::testing::Test {
protected:
    void SetUp() override {
        game.AddLevel(1, kSixtySecondLevel);
        StartLevel();
    }
    void StartLevel() {
        game.controller().gameStatus(GameState::PrepareGame);
        ASSERT_TRUE(game.RunUntil(GameState::WaitForPopup, 5.0f));
    }
    LevelManager& controller() { return game.controller(); }

    GameFixture game;
};

TEST_F(Countdown, FallsOnlyWhilePlaying) {
    EXPECT_EQ(controller().Limit, 60);
    game.RunFor(0.5f);
    controller().gameStatus(GameState::Playing);
    game.RunFor(2.0f);
    EXPECT_EQ(controller().Limit, 58);
}

TEST_F(Countdown, StandsStillWhilePaused) {
    controller().gameStatus(GameState::Playing);
    game.RunFor(1.5f);
    EXPECT_EQ(controller().Limit, 59);
    controller().gameStatus(GameState::Pause);
    game.RunFor(5.0f);
    EXPECT_EQ(controller().Limit, 59);
    controller().gameStatus(GameState::Playing);
    game.RunFor(1.0f);
    EXPECT_EQ(controller().Limit, 58);
}

TEST_F(Countdown, RestartingWithinASecondOfTheMapStillCountsOneSecondPerSecond) {
    controller().gameStatus(GameState::Playing);
    game.RunFor(1.5f);
    controller().gameStatus(GameState::Map);
    StartLevel();
    const int limit = controller().Limit;
    controller().gameStatus(GameState::Playing);
    game.RunFor(3.0f);
    EXPECT_EQ(controller().Limit, limit - 3);
}

TEST_F(Countdown, MoveLevelsHaveNone) {
    game.AddLevel(2, "SIZE 3/3\nLIMIT 0/20\n");
    game.settings.SetInt("OpenLevel", 2);
    StartLevel();
    controller().gameStatus(GameState::Playing);
    game.RunFor(3.0f);
    EXPECT_EQ(controller().Limit, 20);
}

}  // namespace
}  // namespace tessera
