/*
 * Checks how CheckWinLose turns the target, the limit left and the score into the next game state.
 * A table sets these values directly on a fresh board for each case. The later tests use the whole
 * game to check that a decision put off to the end of the frame ends the level once and does not
 * override an ending that came first.
 */
#include <gtest/gtest.h>

#include <array>

#include "level/LevelManager.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

constexpr const char* kLevel = "SIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 500/1000/1500\n";

// One case of the table: the values forced onto the level before the check, and the state expected
// after one step.
struct Decision {
    const char* name;
    Target target;
    int limit;
    int score;
    // What is still to do: block layers, both goal counts, bombs cleared of six.
    int blocksLeft;
    // Both entries have to be zero for the goal to be met; {0, 1} still loses when the moves are
    // out.
    std::array<int, 2> countsLeft;
    int bombsCleared;
    GameState outcome;
};

TEST(WinLose, TheGoalAndTheFirstStarDecideOnceTheLimitRunsOut) {
    // The first star is at 500: 480 and 499 fall short, 500 exactly is enough. With moves left, a
    // met goal and a star already win for blocks, collecting and bombs, but a score target plays
    // on until the limit is out, even at 900.
    const Decision decisions[] = {
        {"blocks met under star 1, moves left", Target::BLOCKS, 3, 480, 0, {0, 0}, 0, GameState::Playing},
        {"blocks met under star 1, moves out", Target::BLOCKS, 0, 480, 0, {0, 0}, 0, GameState::PreFailed},
        {"blocks met at star 1", Target::BLOCKS, 3, 500, 0, {0, 0}, 0, GameState::PreWinAnimations},
        {"a layer left, moves out", Target::BLOCKS, 0, 900, 1, {0, 0}, 0, GameState::PreFailed},
        {"score reached, moves left", Target::SCORE, 3, 900, 0, {0, 0}, 0, GameState::Playing},
        {"score reached, limit out", Target::SCORE, 0, 900, 0, {0, 0}, 0, GameState::PreWinAnimations},
        {"score short, limit overran", Target::SCORE, -1, 499, 0, {0, 0}, 0, GameState::PreFailed},
        {"all collected", Target::COLLECT, 2, 900, 0, {0, 0}, 0, GameState::PreWinAnimations},
        {"one piece left to collect", Target::COLLECT, 0, 900, 0, {0, 1}, 0, GameState::PreFailed},
        {"ingredients still to come", Target::INGREDIENT, 4, 900, 0, {2, 0}, 0, GameState::Playing},
        {"every bomb cleared", Target::BOMB, 2, 900, 0, {0, 0}, 6, GameState::PreWinAnimations},
        {"a bomb short", Target::BOMB, 0, 900, 0, {0, 0}, 5, GameState::PreFailed},
    };
    for (const Decision& d : decisions) {
        SCOPED_TRACE(d.name);
        BoardFixture board(kLevel);
        LevelManager& level = board.level();
        level.target = d.target;
        level.Limit = d.limit;
        // Score is static and so shared by all the boards; it has to be set anew for every case.
        LevelManager::Score = d.score;
        level.targetBlocks = d.blocksLeft;
        level.ingrCountTarget = d.countsLeft;
        level.bombsToWinGame = 6;
        level.currentBombsToWinGame = d.bombsCleared;

        level.CheckWinLose();
        // With the limit out the decision waits for the end of the frame.
        if (d.limit <= 0) {
            EXPECT_EQ(level.gameStatus(), GameState::Playing);
        }
        board.Step();

        EXPECT_EQ(level.gameStatus(), d.outcome);
        // The case that starts at -1 must come out at 0 too.
        if (d.limit <= 0) {
            EXPECT_EQ(level.Limit, 0);
        }
    }
}

// A won level with its limit out and its goal met, in the whole game.
class LevelEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartLevel(1, "MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 500/1000/1500\n"));
        LevelManager::OnWin.Subscribe(this, [this] { ++wins; });
        // 600 is past the first star at 500, so the level counts as won once the limit is out.
        LevelManager::Score = 600;
    }

    GameFixture game;
    int wins = 0;
};

TEST_F(LevelEnd, TwoChecksDecidingInOneFrameEndTheLevelOnce) {
    // Both checks find the limit out in the same frame and either alone would win, so the second
    // must not bring another win.
    game.controller().Limit = 0;
    game.controller().CheckWinLose();
    game.controller().CheckWinLose();

    ASSERT_TRUE(game.RunUntil(GameState::Win, 30.0f));
    game.RunFor(10.0f);
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelEnd, ACheckWaitingForTheFrameEndLeavesALevelThatEndedMeanwhile) {
    LevelManager& level = game.controller();
    level.Limit = 0;
    level.CheckWinLose();                    // would win at the end of the frame
    // The state changes while the check is still pending. A decision made from the earlier state
    // alone would turn this loss into a win.
    level.gameStatus(GameState::PreFailed);  // a timed bomb went off in the same frame

    game.RunFor(1.0f);
    EXPECT_EQ(level.gameStatus(), GameState::PreFailed);
}

}  // namespace
}  // namespace tessera
