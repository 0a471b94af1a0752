#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <tuple>

#include "app/sim/commands/BotSwapFinder.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"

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

using Exchange = std::tuple<int, int, int, int>;  // col, row, neighbour col, neighbour row

class BotSwapFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("tessera-bot-swaps-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "1") << kLevel;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A game on the board, still and waiting for a move.
    std::unique_ptr<HeadlessGame> Game() const {
        auto game = std::make_unique<HeadlessGame>(folder_, 1);
        EXPECT_TRUE(game->StartLevel(1));
        EXPECT_TRUE(game->RunUntilStill());
        EXPECT_FALSE(game->LoadBoard(kBoard).has_value());
        return game;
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

}  // namespace
}  // namespace tessera
