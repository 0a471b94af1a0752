#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/commands/BotSwapFinder.h"
#include "app/sim/commands/HeadlessGame.h"
#include "board/BoardDump.h"
#include "level/LevelManager.h"
#include "model/GameState.h"
#include "platform/engine/NullLog.h"
#include "platform/engine/WorldScope.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {
namespace {

const std::filesystem::path kLevels =
    std::filesystem::path(TESSERA_SOURCE_DIR) / "tests" / "golden" / "corpus" / "levels";
// Longer than any of these games, closing sequence included.
constexpr int kFrameLimit = 60 * 60 * 10;

struct End {
    GameState state = GameState::Map;
    std::int32_t score = 0;
    int moves = 0;
    int limit = 0;
    std::string board;
};

// A level played a step at a time: while the board waits for the player the first swap the
// finder lists is dragged (three frames), else one frame runs. Every step opens the game's
// own world, as the host of two games would, and nothing else does.
class SteppedGame {
public:
    SteppedGame(IResources& levels, int level, std::uint64_t seed) : game_(levels, seed) {
        const WorldScope scope(game_.world());
        loaded_ = game_.StartLevel(level);
    }

    bool loaded() const { return loaded_; }

    // False once the game is over (won, lost or the continue offer shown) and still.
    bool Step() {
        const WorldScope scope(game_.world());
        LevelManager& level = game_.controller();
        if (frames_ >= kFrameLimit) return false;
        const bool playing = level.gameStatus() == GameState::Playing;
        if (game_.IsStill()) {
            if (!playing) return false;
            const std::vector<BotSwap> swaps = finder_.Find(level);
            if (!swaps.empty()) {
                game_.Swipe(swaps.front().col, swaps.front().row, swaps.front().way);
                frames_ += 3;
                return true;
            }
        }
        game_.world().Step(HeadlessGame::kFrameSeconds);
        ++frames_;
        return true;
    }

    End end() {
        const WorldScope scope(game_.world());
        const LevelManager& level = game_.controller();
        return {level.gameStatus(), LevelManager::Score, level.moveID, level.Limit, BoardDump::Write(level)};
    }

private:
    HeadlessGame game_;
    BotSwapFinder finder_;
    bool loaded_ = false;
    int frames_ = 0;
};

void ExpectSameEnd(const End& beside, const End& alone) {
    EXPECT_EQ(beside.state, alone.state);
    EXPECT_EQ(beside.score, alone.score);
    EXPECT_EQ(beside.moves, alone.moves);
    EXPECT_EQ(beside.limit, alone.limit);
    EXPECT_EQ(beside.board, alone.board);
}

End PlayAlone(IResources& levels, int level, std::uint64_t seed) {
    SteppedGame game(levels, level, seed);
    EXPECT_TRUE(game.loaded()) << "level " << level;
    while (game.Step()) {
    }
    return game.end();
}

// Two games on one thread, their frames interleaved, each end exactly as it does played
// alone: nothing one game publishes (its controller, score, notifications, pieces) is seen
// by the other. The same level twice, and a level on moves beside one against the clock.
TEST(TwoGamesOneThread, EachEndsAsItDoesAlone) {
    struct Side {
        int level;
        std::uint64_t seed;
    };
    struct Case {
        Side first;
        Side second;
    };
    NullLog quiet;
    DirectoryResources levels({{"Levels/", kLevels}}, quiet);
    for (const Case& c : {Case{{1, 1}, {1, 2}}, Case{{4, 1}, {25, 2}}}) {
        SCOPED_TRACE("levels " + std::to_string(c.first.level) + " and " + std::to_string(c.second.level));
        const End firstAlone = PlayAlone(levels, c.first.level, c.first.seed);
        const End secondAlone = PlayAlone(levels, c.second.level, c.second.seed);
        ASSERT_NE(firstAlone.board, secondAlone.board) << "the games must differ to show anything";

        SteppedGame first(levels, c.first.level, c.first.seed);
        SteppedGame second(levels, c.second.level, c.second.seed);
        bool firstGoes = true;
        bool secondGoes = true;
        while (firstGoes || secondGoes) {
            if (firstGoes) firstGoes = first.Step();
            if (secondGoes) secondGoes = second.Step();
        }
        ExpectSameEnd(first.end(), firstAlone);
        ExpectSameEnd(second.end(), secondAlone);
        EXPECT_GT(firstAlone.moves, 0) << "no swap was played";
    }
}

}  // namespace
}  // namespace tessera
