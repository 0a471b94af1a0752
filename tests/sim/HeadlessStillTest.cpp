#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/sim/commands/BotPlayer.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/CollectedTargetFlight.h"
#include "level/LevelManager.h"

namespace tessera {
namespace {

// One piece of colour 0 to collect; the first star is 1 point.
constexpr const char* kCollectOne =
    "MODE 1\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 1/2/3\nCOLLECT COUNT 1\nCOLLECT ITEMS 1\n"
    "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";

class HeadlessStill : public ::testing::Test {
protected:
    // The folder with the level, made before the game that reads it.
    static std::filesystem::path LevelsFolder() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("tessera-still-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "1") << kCollectOne;
        return folder;
    }

    void SetUp() override {
        ASSERT_TRUE(game_.StartLevel(1));
        ASSERT_TRUE(game_.RunUntilStill());
        ASSERT_EQ(level().gameStatus(), GameState::Playing);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    LevelManager& level() const { return game_.controller(); }

    std::filesystem::path folder_ = LevelsFolder();
    HeadlessGame game_{folder_, 1};
};

// The copy that meets the goal decides the level when it lands: until then the board waits
// for nothing the player does.
TEST_F(HeadlessStill, ACopyInFlightIsNotStillAndItsLandingWinsTheLevel) {
    LevelManager::Score = 100;
    CollectedTargetFlight::Launch(level(), "piece/0", Vector3::zero(), Vector3::one(), 0);
    EXPECT_FALSE(game_.IsStill());
    ASSERT_TRUE(game_.RunUntilStill());
    EXPECT_EQ(level().gameStatus(), GameState::Win);
}

TEST_F(HeadlessStill, APendingDecisionIsNotStill) {
    level().Limit = 0;
    level().CheckWinLose();
    EXPECT_FALSE(game_.IsStill());
    ASSERT_TRUE(game_.RunUntilStill());
    EXPECT_EQ(level().gameStatus(), GameState::PreFailed);
}

// Nothing decides a level whose limit was set to 0 behind the rules' back; the bot gives
// up at its time limit instead of stepping frames for ever.
TEST_F(HeadlessStill, TheBotCannotHangOnALimitOfZero) {
    level().Limit = 0;
    BotPlayer bot(1);
    bot.PlayOut(game_);
    EXPECT_EQ(bot.swaps(), 0);
    EXPECT_EQ(level().gameStatus(), GameState::Playing);
}

}  // namespace
}  // namespace tessera
