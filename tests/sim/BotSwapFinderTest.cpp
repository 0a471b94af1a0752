#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <tuple>

#include "app/sim/commands/BotSwapFinder.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"
#include "tests/support/TestLevelText.h"

namespace tessera {
namespace {

// A wire cage at (2, 4), which holds the one piece that would line up three zeros on the
// bottom row; the board holds a colour bomb, a striped pair, an ingredient and
// plain pieces, and no line.
constexpr const char* kLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 4\n"
    "STARS 100/200/300\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 30(1) 10 10\n";
constexpr const char* kBoard =
    "0 1 2 3 i1\n"
    "1 * 3 0 1\n"
    "2 3h 0v 1 2\n"
    "3 0 1 2 3\n"
    "0 0 3 0 1\n";

// A plain 5 x 5 score level.
constexpr const char* kOpenLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 4\n"
    "STARS 100/200/300\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n";

using Exchange = std::tuple<int, int, int, int>;  // col, row, neighbour col, neighbour row

class BotSwapFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("tessera-bot-swaps-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "1") << kLevel;
        std::ofstream(folder_ / "2") << testing::CompleteTestLevel(kOpenLevel);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A game on the board, still and waiting for a move.
    std::unique_ptr<HeadlessGame> Game(int level = 1, const char* board = kBoard) const {
        auto game = std::make_unique<HeadlessGame>(folder_, 1);
        EXPECT_TRUE(game->StartLevel(level));
        EXPECT_TRUE(game->RunUntilStill());
        EXPECT_FALSE(game->LoadBoard(board).has_value());
        return game;
    }

    // The listed swap of the piece at (col, row) one row down.
    static BotSwap SwapDown(const std::vector<BotSwap>& swaps, int col, int row) {
        for (const BotSwap& swap : swaps) {
            if (swap.col == col && swap.row == row && swap.way.x == 0.0f && swap.way.y == -1.0f) return swap;
        }
        ADD_FAILURE() << "no swap of (" << col << ", " << row << ") down";
        return {};
    }

    std::filesystem::path folder_;
};

TEST_F(BotSwapFinderTest, TheSwapsListedAreExactlyThoseTheGameLetsStand) {
    std::set<Exchange> listed;
    {
        const auto game = Game();
        for (const BotSwap& swap : BotSwapFinder().Find(game->controller())) {
            listed.emplace(swap.col, swap.row, swap.col + static_cast<int>(swap.way.x),
                           swap.row - static_cast<int>(swap.way.y));
        }
    }
    EXPECT_TRUE(listed.contains(Exchange{1, 1, 2, 1})) << "a colour bomb stands with any plain piece";
    EXPECT_TRUE(listed.contains(Exchange{1, 2, 2, 2})) << "two striped pieces stand without a line";
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (col + dc >= 5 || row + dr >= 5) continue;
                SCOPED_TRACE(::testing::Message() << "(" << col << ", " << row << ") with (" << col + dc
                                                  << ", " << row + dr << ")");
                const auto game = Game();
                game->Swipe(col, row, Vector2{static_cast<float>(dc), static_cast<float>(-dr)});
                game->RunUntilStill();
                const bool stood = game->controller().moveID == 1;
                EXPECT_EQ(listed.contains(Exchange{col, row, col + dc, row + dr}), stood);
            }
        }
    }
}

TEST_F(BotSwapFinderTest, TimedBombsCountOnAScoreLevelAndTheFirstToGoOffMost) {
    // (2, 0) down lines up the bomb at 2 on row 0; (2, 3) down the bomb at 3 on row 3.
    const auto game = Game(2,
                           "0b2 0 1 2 3\n"
                           "1 2 0 3 1\n"
                           "2 3 1 1 2\n"
                           "3 1 2 0b3 0\n"
                           "1 2 0 2 3\n");
    const std::vector<BotSwap> swaps = BotSwapFinder().Find(game->controller());
    const BotSwap first = SwapDown(swaps, 2, 0);
    const BotSwap second = SwapDown(swaps, 2, 3);
    EXPECT_GT(second.goalHits, 0);
    EXPECT_GT(first.goalHits, second.goalHits);
}

TEST_F(BotSwapFinderTest, LookingAheadForeseesTheLineThatFallingPiecesMake) {
    // (2, 3) down clears row 3's left half; the 1 above (2, 3) falls beside the two 1s on its
    // right, and that line of three is all the cascade shows.
    constexpr const char* board =
        "1 2 3 1 2\n"
        "2 3 0 2 3\n"
        "3 0 1 3 0\n"
        "0 0 2 1 1\n"
        "1 2 0 3 2\n";
    const auto game = Game(2, board);
    const BotSwap foreseen = SwapDown(BotSwapFinder(true).Find(game->controller()), 2, 3);
    EXPECT_EQ(foreseen.linedUp, 3);
    EXPECT_EQ(foreseen.cascadeCleared, 3);
    EXPECT_EQ(SwapDown(BotSwapFinder().Find(game->controller()), 2, 3).cascadeCleared, 0);
}

}  // namespace
}  // namespace tessera
