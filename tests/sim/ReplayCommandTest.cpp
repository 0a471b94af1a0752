/*
 * Records games, plays them again from the replay and compares the two ends, through the command
 * line as well as through the recorder and Play directly. Replays recorded by the bot are read as
 * JSON, altered in one respect and run again, so a changed result can be traced to that one edit.
 * A table of malformed texts covers the refusals and their wording. The level file in the test's
 * folder is part of the comparison, since a replay carries a hash of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/HeadlessGame.h"
#include "app/sim/commands/ReplayCommand.h"
#include "level/LevelManager.h"
#include "platform/engine/Key.h"
#include "platform/engine/World.h"
#include "tests/sim/PlayScript.h"

namespace tessera {
namespace {

using testing::PlayScript;

class ReplayCommandTest : public PlayScript {
protected:
    // A game the bot played and recorded; its replay file.
    std::filesystem::path Record() {
        // Local streams keep the bot's output out of out_ and err_, which the tests read for the
        // replay's own report.
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(BotCommand(folder_).Run({{"--level", "1", "--runs", "1", "--seed", "3", "--record",
                                            (folder_ / "replays").string()}},
                                          out, err),
                  0)
            << err.str();
        // The name is built from the level and the seed passed above: level 1 with seed 3 gives
        // level-1-3.json.
        return folder_ / "replays" / "level-1-3.json";
    }
    nlohmann::ordered_json Read(const std::filesystem::path& file) {
        std::ifstream stream(file);
        return nlohmann::ordered_json::parse(stream);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following run opens the file. An existing file is replaced.
    void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
    // Both streams are emptied first, so what a test finds in them afterwards comes from this run
    // alone.
    int RunReplay(const std::filesystem::path& file) {
        out_.str("");
        err_.str("");
        const std::vector<std::string> args = {file.string()};
        return ReplayCommand(folder_).Run(args, out_, err_);
    }
};

TEST_F(ReplayCommandTest, ARecordedGameEndsTheSameAndATamperedOneDoesNot) {
    const std::filesystem::path file = Record();
    nlohmann::ordered_json replay = Read(file);
    // The tampering below needs a recorded touch to alter; without one the second run would replay
    // the same game and prove nothing.
    ASSERT_FALSE(replay["touches"].empty());
    EXPECT_EQ(replay["level"], 1);

    ASSERT_EQ(RunReplay(file), 0) << err_.str();
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(out_.str());
    EXPECT_EQ(report["same"], true);
    EXPECT_EQ(report["replayed"], replay["end"]);

    // The first swipe goes up instead of sideways or down, or none at all: another game.
    for (nlohmann::ordered_json& touch : replay["touches"]) {
        if (touch["kind"] == "move") {
            // Only the first move is shifted, and "end" stays as recorded, so the replayed game
            // has to differ from an unchanged expectation.
            touch["y"] = touch["y"].get<double>() + 300.0;
            break;
        }
    }
    Write(folder_ / "tampered.json", replay.dump());
    // A differing end gives exit code 1, yet the JSON report is still printed and can be parsed.
    EXPECT_EQ(RunReplay(folder_ / "tampered.json"), 1);
    report = nlohmann::ordered_json::parse(out_.str());
    EXPECT_EQ(report["same"], false);
    EXPECT_EQ(report["recorded"], replay["end"]);
    EXPECT_NE(report["replayed"], replay["end"]);
}

TEST_F(ReplayCommandTest, TheBackKeyIsRecordedAndPlayedAgain) {
    // Declared outside the block so that it outlives the recorded game, which is gone before Play
    // builds the game again.
    Replay recorded;
    {
        HeadlessGame game(folder_, 5);
        World& world = game.controller().world();
        // Attached before the level starts, so the replay covers the start too, and given the same
        // seed as the game, since the replay has to start from it.
        ReplayRecorder& recorder = ReplayRecorder::Attach(world, 5);
        ASSERT_TRUE(game.StartLevel(1));
        ASSERT_TRUE(game.RunUntilStill());
        world.input().KeyDown(Key::Escape);
        // The frame between press and release puts the two key events on different frames; the
        // second run after the release leaves time for the pause to show.
        world.Step(HeadlessGame::kFrameSeconds);
        world.input().KeyUp(Key::Escape);
        world.RunFor(1.0f);
        // Finish comes before the replay is taken, because the checks below need its end to be
        // filled in.
        recorder.Finish();
        recorded = recorder.replay();
    }
    ASSERT_EQ(recorded.keys.size(), 2u);
    ASSERT_TRUE(recorded.end.has_value());
    EXPECT_EQ(recorded.end->state, "Pause");
    EXPECT_EQ(ReplayCommand::Play(recorded, folder_), recorded.end);
    // The control run: the same frames without the two key events end in Playing, so the pause
    // above came from the replayed keys.
    recorded.keys.clear();
    EXPECT_EQ(ReplayCommand::Play(recorded, folder_)->state, "Playing");
}

TEST_F(ReplayCommandTest, AFileThatIsNoReplaySaysWhatIsWrongAndWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {"[1, 2", "not JSON: a fault at line 1, column 6 (byte 5)"},
        {"{\"level\": 1,\n  \"seed\": 1,,\n}", "not JSON: a fault at line 2, column 13 (byte 25)"},
        {"[1, 2]", "not a JSON object"},
        {R"({"level": 1, "seed": 1, "screen": [1080E1920, 1920]})",
         "not JSON: [json.exception.out_of_range.406] number overflow parsing '1080E1920'"},
        {R"({"level": 10000000000})",
         "the replay: \"level\" must be a whole number from 1 to 2147483647, not 10000000000"},
        {R"({"level": 1, "seed": -1})",
         "\"seed\" must be a whole number from 0 to 18446744073709551615, not -1"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[1e-50, 2]], "touches": [], "end": null})",
         "frames[0] must be [seconds, count] with seconds above 0 as a float"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[1e300, 2]], "touches": [], "end": null})",
         "frames[0] must be [seconds, count] with seconds above 0 as a float"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0.02, 2], [0.02, 18446744073709551615]],
             "touches": [], "end": null})",
         "frames[1] brings the replay over 10368000 frames"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0.02, 2]],
             "touches": [{"frame": 0, "kind": "down", "x": 1e39, "y": 1}], "end": null})",
         "touches[0]: \"x\" must be a number within a float's range, not 1e+39"},
        {R"({"seed": 1})", "the replay: \"level\" is missing"},
        {R"({"level": 0})", "the replay: \"level\" must be a whole number from 1 to 2147483647, not 0"},
        {R"({"level": 1, "seed": 1, "screen": [1080], "frames": [], "touches": [], "end": null})",
         "\"screen\" must be [width, height]"},
        {R"({"level": 1, "seed": 1, "screen": [4294967297, 1920], "frames": [], "touches": [], "end": null})",
         "\"screen\" must be [width, height]"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0.02, 2]],
             "touches": [{"frame": 2, "kind": "down", "x": 1, "y": 1}], "end": null})",
         "touches[0]: frame 2 is past the last frame (2 frames)"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0.02, 2]],
             "touches": [{"frame": 0, "kind": "tap", "x": 1, "y": 1}], "end": null})",
         "touches[0]: \"kind\" must be \"down\", \"move\" or \"up\", not \"tap\""},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0, 2]], "touches": [], "end": null})",
         "frames[0] must be [seconds, count] with seconds above 0 as a float"},
        // Numbers past what a float holds would be written back as null (found by fuzzing).
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0.02, 2]],
             "touches": [{"frame": 0, "kind": "down", "x": 1.7e124, "y": 1}], "end": null})",
         "touches[0]: \"x\" must be a number within a float's range, not 1.7e+124"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [[0.02, 2]], "touches": [],
             "keys": [{"frame": 1, "key": 999, "down": true}], "end": null})",
         "keys[0]: key 999 is not a key"},
        {R"({"level": 1, "seed": 1, "screen": [1080, 1920], "frames": [], "touches": [], "end": null})",
         "the replay has no end to compare with"},
    };
    const std::filesystem::path file = folder_ / "bad.json";
    for (const auto& [text, fault] : cases) {
        Write(file, text);
        EXPECT_EQ(RunReplay(file), 1);
        // The message must name the file as well as the fault, so the path is checked apart from
        // the table's text.
        EXPECT_NE(err_.str().find(file.string() + ": "), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(fault), std::string::npos) << err_.str();
    }
    // This file is never written, so the failure is in reading and not in parsing, and has its own
    // message.
    EXPECT_EQ(RunReplay(folder_ / "missing.json"), 1);
    EXPECT_NE(err_.str().find("cannot read the replay file"), std::string::npos);
}

TEST_F(ReplayCommandTest, AReplayNamesItsLevelFileAndSaysWhenItHasChanged) {
    const std::filesystem::path file = Record();
    nlohmann::ordered_json replay = Read(file);
    ASSERT_TRUE(replay["levelHash"].is_string());
    // Written and read back, the replay is the same, number for number.
    std::string fault;
    // A full round trip: JSON to text, text to Replay, Replay back to JSON. A field that Parse
    // dropped or a number that lost digits on the way would break the equality below.
    const std::optional<Replay> parsed = Replay::Parse(replay.dump(), fault);
    ASSERT_TRUE(parsed) << fault;
    EXPECT_EQ(parsed->ToJson(), replay);

    // Options in either order.
    out_.str("");
    err_.str("");
    // The folder given to the constructor is never created, so the run can succeed only if
    // --levels takes its place. RunReplay is not used because it passes nothing but the file.
    ASSERT_EQ(
        ReplayCommand(folder_ / "elsewhere").Run({{"--levels", folder_.string(), file.string()}}, out_, err_),
        0)
        << err_.str();
    EXPECT_EQ(nlohmann::ordered_json::parse(out_.str())["levelChanged"], false);

    // Written before replays named their level: it still plays, with a note.
    replay.erase("levelHash");
    Write(folder_ / "old.json", replay.dump());
    EXPECT_EQ(RunReplay(folder_ / "old.json"), 0) << err_.str();
    // Null is a third answer beside true and false: without a hash there is nothing to compare,
    // and the run still exits with 0.
    EXPECT_TRUE(nlohmann::ordered_json::parse(out_.str())["levelChanged"].is_null());
    EXPECT_NE(err_.str().find("note: the replay names no level file hash"), std::string::npos) << err_.str();

    // The same game on an edited level file is not the game recorded.
    std::ofstream(folder_ / "1", std::ios::app) << "\n";
    // One added line end is enough to change the hash. This step comes last because it alters the
    // level file that the earlier runs needed as recorded.
    EXPECT_EQ(RunReplay(file), 1);
    EXPECT_EQ(nlohmann::ordered_json::parse(out_.str())["levelChanged"], true);
    EXPECT_NE(err_.str().find("the level file of level 1 has changed since the replay was recorded"),
              std::string::npos)
        << err_.str();
}

}  // namespace
}  // namespace tessera
