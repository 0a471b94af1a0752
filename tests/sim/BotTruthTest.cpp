/*
 * Runs the bot command, the play command and BotGame directly and checks that they agree about a
 * game. The command tests go through RunCommand, which builds a fresh command over a levels folder
 * and hands back its exit code and both streams as text. Two runs can be compared because both
 * sides are given the same seed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/BotGame.h"
#include "app/sim/commands/PlayCommand.h"
#include "platform/engine/NullLog.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {
namespace {

const std::filesystem::path kShippedLevels = std::filesystem::path(TESSERA_SOURCE_DIR) / "data" / "levels";

struct Ran {
    int code = 0;
    std::string out;
    std::string err;
};

template <class Command>
Ran RunCommand(const std::filesystem::path& levels, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Command command(levels);
    const int code = command.Run(args, out, err);
    return {code, out.str(), err.str()};
}

// Level 5 is 90 seconds against the clock: the bot's frames and the play command's must
// fall on the same instants for the countdown to end at the same swap.
TEST(BotTruth, PlayWithTheBotPlaysTheGameBotPlaysForTheSeedTimedLevelsIncluded) {
    for (const char* level : {"5", "2"}) {
        SCOPED_TRACE(level);
        const Ran bot =
            RunCommand<BotCommand>(kShippedLevels, {"--level", level, "--runs", "1", "--seed", "1"});
        ASSERT_EQ(bot.code, 0) << bot.err;
        const Ran play = RunCommand<PlayCommand>(kShippedLevels, {"--level", level, "--bot", "--seed", "1"});
        ASSERT_EQ(play.code, 0) << play.err;
        // The bot reports its games in an array, and with --runs 1 the game to compare is at index
        // 0. It is copied out, since the parsed document is a temporary that ends with this
        // statement.
        const auto game = nlohmann::ordered_json::parse(bot.out)["games"][0];
        const auto state = nlohmann::ordered_json::parse(play.out);
        EXPECT_EQ(state["state"], game["state"]);
        EXPECT_EQ(state["score"], game["score"]);
        EXPECT_EQ(state["moveID"], game["moves"]);
    }
}

TEST(BotTruth, AGameKeepsItsReplayOnlyWhenRecordedAndPlaysTheSameEitherWay) {
    NullLog quiet;
    DirectoryResources levels({{"Levels/", kShippedLevels}}, quiet);
    const BotGame::Outcome plain = BotGame::Play(levels, 1, 4);
    // The empty braces fill the parameters before the last one, which turns recording on.
    const BotGame::Outcome recorded = BotGame::Play(levels, 1, 4, {}, {}, true);
    EXPECT_TRUE(plain.replay.frames.empty());
    EXPECT_TRUE(plain.replay.touches.empty());
    EXPECT_FALSE(recorded.replay.touches.empty());
    EXPECT_EQ(plain.end, recorded.end);
}

TEST(BotTruth, ALevelThatDoesNotLoadIsToldWithTheLoadersReason) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessera-bot-truth-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the command reads it.
    std::ofstream(folder / "1") << "MODE 0\nSIZE 1/1\nLIMIT 0/0\n10\n";
    const Ran bot = RunCommand<BotCommand>(folder, {"--level", "1", "--runs", "2"});
    std::filesystem::remove_all(folder);
    EXPECT_EQ(bot.code, 1);
    // LIMIT stands on the third line of the file, hence the 3. The comparison is exact, so the
    // message must come once although two runs were asked for.
    EXPECT_EQ(bot.err, "tessera-sim bot: level 1 does not load from " + folder.string() +
                           ": Levels/1:3: limit 0 must be at least 1 move\n");
}

}  // namespace
}  // namespace tessera
