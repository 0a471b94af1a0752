/*
 * Runs the purse and play commands in process and checks the JSON they print. Each helper builds a
 * new command object, so a life, gem or star seen in a later run must have come through the folder
 * named by --data, not from memory. Both helpers hand their exit code to one parsing step, which
 * reads and then empties the shared output stream, so runs and parses must alternate.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/commands/PlayCommand.h"
#include "app/sim/commands/PurseCommand.h"

namespace tessera {
namespace {

constexpr const char* kLevel =
    "SIZE 4/4\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 4\n"
    "STARS 100/200/300\n"
    "10 10 10 10\n"
    "10 10 10 10\n"
    "10 10 10 10\n"
    "10 10 10 10\n";

// A player's device across runs of the simulator: level files and a data folder.
class PurseCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-purse-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "levels");
        for (const char* level : {"1", "2"}) std::ofstream(folder_ / "levels" / level) << kLevel;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // SetUp creates the levels folder but not this one, so the first run given --data starts from
    // a path that does not exist yet.
    std::string Data() const { return (folder_ / "data").string(); }

    nlohmann::ordered_json Purse(std::vector<std::string> args) {
        PurseCommand purse(folder_ / "levels");
        return Json(purse.Run(args, out_, err_));
    }
    nlohmann::ordered_json Play(std::vector<std::string> args) {
        PlayCommand play(folder_ / "levels");
        return Json(play.Run(args, out_, err_));
    }
    // Emptying out_ after the parse leaves the next run's JSON alone in the stream; two documents
    // in a row would not parse. err_ is not emptied here, so a failure message can include text
    // from earlier runs of the same test.
    nlohmann::ordered_json Json(int exit) {
        EXPECT_EQ(exit, 0) << err_.str();
        const nlohmann::ordered_json json = nlohmann::ordered_json::parse(out_.str());
        out_.str("");
        return json;
    }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(PurseCommandTest, ANewPlayerHasTheFirstPurseAndNothingIsKeptWithoutAFolder) {
    const nlohmann::ordered_json purse = Purse({});
    std::vector<std::string> keys;
    // ordered_json iterates in the order of the printed text, so comparing this vector pins the
    // order of the keys as well as their names.
    for (const auto& [key, value] : purse.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"lives", "gems", "lifeTimer", "boosts", "openLevel", "stars"}));
    EXPECT_EQ(purse["lives"], 5);
    EXPECT_EQ(purse["gems"], 20);
    EXPECT_TRUE(purse["lifeTimer"].is_null());
    EXPECT_EQ(purse["boosts"]["Colorful_bomb"], 0);
    EXPECT_EQ(purse["boosts"].size(), 8u);
    EXPECT_EQ(purse["openLevel"], 1);
    EXPECT_EQ(purse["stars"], (nlohmann::ordered_json{{"1", 0}}));
}

// A lost level costs a life; the time between runs, on the clock each run is given, brings
// it back as the game's timer does.
TEST_F(PurseCommandTest, LivesSpentInOneRunComeBackOnTheClockOfTheNext) {
    const nlohmann::ordered_json lost =
        Play({"--data", Data(), "--clock", "2027-01-05T09:00:00Z", "--level", "1", "--continue", "giveup"});
    EXPECT_EQ(lost["lives"], 4);
    ASSERT_TRUE(lost["lifeTimer"].is_number());
    EXPECT_NEAR(lost["lifeTimer"].get<double>(), 960.0, 30.0);

    const nlohmann::ordered_json soon =
        Purse({"--data", Data(), "--clock", "2027-01-05T09:05:00Z", "--wait", "2"});
    EXPECT_EQ(soon["lives"], 4);
    // 300 s lie between the two clocks and --wait adds 2, so about 960 - 302 = 658 s should be
    // left; anything from 628 to 688 passes.
    EXPECT_NEAR(soon["lifeTimer"].get<double>(), 960.0 - 300.0 - 2.0, 30.0);

    // Half an hour after the loss is 1800 s, more than the roughly 960 s the timer showed, so the
    // life is back and a full purse has no timer.
    const nlohmann::ordered_json later = Purse({"--data", Data(), "--clock", "2027-01-05T09:30:00Z"});
    EXPECT_EQ(later["lives"], 5);
    EXPECT_TRUE(later["lifeTimer"].is_null());
}

TEST_F(PurseCommandTest, AWonLevelIsKeptWithItsStarsAndTheNextLevelOpen) {
    const nlohmann::ordered_json won = Play({"--data", Data(), "--level", "1", "--bot"});
    ASSERT_EQ(won["state"], "Win");
    const nlohmann::ordered_json purse = Purse({"--data", Data()});
    // A new purse holds 20 gems, so 21 means the win added one.
    EXPECT_EQ(purse["gems"], 21);
    EXPECT_EQ(purse["lives"], 5);
    EXPECT_EQ(purse["openLevel"], 2);
    EXPECT_EQ(purse["stars"]["1"], won["stars"]);
}

TEST_F(PurseCommandTest, BadValuesAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    for (const Case& c :
         {Case{{"--clock", "yesterday"}, "--clock needs a date"},
          Case{{"--wait", "-1"}, "--wait needs seconds"}, Case{{"--wait"}, "--wait needs a value"},
          Case{{"--colour", "red"}, "unknown option \"--colour\""}}) {
        // Run is called directly because the Purse helper expects exit code 0. Clearing err_ first
        // keeps one case's message from satisfying the next.
        err_.str("");
        PurseCommand purse(folder_ / "levels");
        EXPECT_EQ(purse.Run(c.args, out_, err_), SimCommand::kExitUsage);
        EXPECT_NE(err_.str().find(c.said), std::string::npos) << err_.str();
    }
}

}  // namespace
}  // namespace tessera
