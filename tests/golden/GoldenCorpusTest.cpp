#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/replay/Replay.h"
#include "app/sim/commands/BotGame.h"
#include "app/sim/commands/ReplayCommand.h"
#include "app/sim/commands/StateJson.h"
#include "level/LevelManager.h"
#include "platform/engine/Fnv1a.h"
#include "platform/engine/NullLog.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {
namespace {

// The corpus: level files of its own (copies, so a retune of the shipped levels leaves it
// be), and per game of the list a bot game and its recorded replay, with the end each
// must come to. With TESSERA_GOLDEN_WRITE=1 the test writes the ends and replays the
// rules give now instead of comparing them (see tests/golden/README.md).
const std::filesystem::path kCorpus =
    std::filesystem::path(TESSERA_SOURCE_DIR) / "tests" / "golden" / "corpus";
const std::filesystem::path kLevels = kCorpus / "levels";
const std::filesystem::path kEnds = kCorpus / "ends.json";

bool Writing() {
    const char* write = std::getenv("TESSERA_GOLDEN_WRITE");
    return write && std::string(write) == "1";
}

std::string TextOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
}

// FNV-1a over the board's cells as the simulator prints them: every cell's type, layers
// and piece.
std::string BoardHash(const LevelManager& level) {
    std::ostringstream hex;
    hex << std::hex << Fnv1a::Of(StateJson::Board(level).dump());
    return hex.str();
}

nlohmann::ordered_json EndWithBoard(const Replay::End& end, const std::string& boardHash) {
    nlohmann::ordered_json json = Replay::EndJson(end);
    json["board"] = boardHash;
    return json;
}

std::filesystem::path ReplayFile(int level, std::uint64_t seed) {
    return kCorpus / "replays" / ("level-" + std::to_string(level) + "-" + std::to_string(seed) + ".json");
}

struct Ended {
    nlohmann::ordered_json bot;
    nlohmann::ordered_json replayed;
    Replay replay;
};

Ended PlayBoth(int level, std::uint64_t seed, const Replay* recorded) {
    NullLog quiet;
    DirectoryResources levels({{"Levels/", kLevels}}, quiet);
    std::string botBoard;
    const BotGame::Outcome outcome = BotGame::Play(
        levels, level, seed, {}, [&botBoard](const LevelManager& ended) { botBoard = BoardHash(ended); },
        true);
    Ended ended{EndWithBoard(outcome.end, botBoard), nullptr, outcome.replay};
    std::string replayBoard;
    const std::optional<Replay::End> replayed =
        ReplayCommand::Play(recorded ? *recorded : outcome.replay, kLevels,
                            [&replayBoard](const LevelManager& at) { replayBoard = BoardHash(at); });
    if (replayed) ended.replayed = EndWithBoard(*replayed, replayBoard);
    return ended;
}

// Every game of the corpus, played by the bot and replayed from its recording, ends as
// it is written down: state, score, stars, moves, the limit left and the final board.
// A change of the rules, the engine or their speed that changes any of it fails here.
TEST(GoldenCorpusTest, EveryGameEndsAsWrittenDown) {
    nlohmann::ordered_json ends = nlohmann::ordered_json::parse(TextOf(kEnds));
    ASSERT_TRUE(ends.is_array() && !ends.empty()) << kEnds;
    for (nlohmann::ordered_json& game : ends) {
        const int level = game.at("level").get<int>();
        const std::uint64_t seed = game.at("seed").get<std::uint64_t>();
        const std::string name = "level " + std::to_string(level) + " seed " + std::to_string(seed);
        if (Writing()) {
            const Ended ended = PlayBoth(level, seed, nullptr);
            ASSERT_EQ(ended.bot, ended.replayed) << name << ": its own recording replays differently";
            game["end"] = ended.bot;
            Write(ReplayFile(level, seed), ended.replay.ToJson().dump() + "\n");
            continue;
        }
        std::string fault;
        const std::optional<Replay> recorded = Replay::Parse(TextOf(ReplayFile(level, seed)), fault);
        ASSERT_TRUE(recorded) << ReplayFile(level, seed) << ": " << fault;
        const Ended ended = PlayBoth(level, seed, &*recorded);
        EXPECT_EQ(ended.bot.dump(), game.at("end").dump()) << name << ": the bot's game";
        EXPECT_EQ(ended.replayed.dump(), game.at("end").dump()) << name << ": its replay";
    }
    if (Writing()) Write(kEnds, ends.dump(2) + "\n");
}

}  // namespace
}  // namespace tessera
