/*
 * Drives the check command through the dispatcher, as the command line would, and compares exit
 * codes and printed text. The fixture gives each test its own folder, which is both where level
 * files are written and where the command looks up bare level numbers. Exit code 0 means no fault,
 * 1 means faults were found and 2 means the command line itself was wrong. The tests without the
 * fixture check the help of five subcommands and the level files in the source tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/CheckCommand.h"
#include "app/sim/commands/PlayCommand.h"
#include "app/sim/commands/ReplayCommand.h"
#include "app/sim/commands/SimCommandDispatcher.h"
#include "app/sim/commands/TuneCommand.h"

namespace tessera {
namespace {

class CheckCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-check-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        dispatcher_.Add(std::make_unique<CheckCommand>(folder_));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    // Both streams are emptied first, so an expectation sees only what the latest run printed.
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return dispatcher_.Run(args, out_, err_);
    }

    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
    SimCommandDispatcher dispatcher_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(CheckCommandTest, AFolderIsCheckedInLevelOrderWithOneLinePerFault) {
    Write("1", "MODE 0\nSTARS 1/2/3\nSIZE 3/2\nLIMIT 0/9\n10 10 10\n10 10 10\n");
    Write("2.txt", "SIZE 2/2\n\n10 3\n");
    Write("10", "SIZE 2/2\nLIMIT 0\n");
    Write("notes.md", "not a level");
    EXPECT_EQ(Run({"check", folder_.string()}), 1);
    // Level 2 comes before level 10, so the order is by number; by name, "10" would come first.
    // Level 1 loads and adds no line, and notes.md is not counted, which leaves 3 files.
    EXPECT_EQ(out_.str(), InFolder("2.txt") +
                              R"m(:3: token "3" is shorter than two characters)m"
                              "\n" +
                              InFolder("10") +
                              R"m(:2: LIMIT needs 2 values separated by "/", found 1)m"
                              "\n"
                              "checked 3 level files: 2 faults, no warnings\n");
}

TEST_F(CheckCommandTest, FilesThatLoadPrintNothingAndExitZero) {
    // The 12 cell gives the blocks goal of MODE 3 a layer to clear; without one the linter would
    // add a warning to the summary.
    Write("3", "MODE 3\nSTARS 1/2/3\nSIZE 3/1\nLIMIT 0/9\n10 12 10\n");
    Write("elsewhere", "MODE 1\nSTARS 1/2/3\nSIZE 3/1\nLIMIT 1/60\n10 10 10\n");
    // A bare number is looked up in the command's folder, while a path is taken as it is, even if
    // the file name is no number.
    EXPECT_EQ(Run({"check", "3", InFolder("elsewhere")}), 0);
    EXPECT_EQ(out_.str(), "checked 2 level files: no faults, no warnings\n");
}

TEST_F(CheckCommandTest, ArgumentsThatNameNoLevelAreFaults) {
    Write("4", "");
    std::filesystem::create_directory(folder_ / "empty");
    EXPECT_EQ(Run({"check", "4", "5.txt", InFolder("nowhere"), InFolder("empty")}), 1);
    // Each of the four arguments yields one fault, in the order given, but only the empty file 4
    // counts as checked. A bare 5.txt is read as level 5.
    EXPECT_EQ(out_.str(), InFolder("4") + ":1: the level file is empty\n" + "5.txt: no level 5 in " +
                              folder_.string() + "\n" + InFolder("nowhere") + ": no such file or folder\n" +
                              InFolder("empty") + ": no level files in the folder\n" +
                              "checked 1 level file: 4 faults, no warnings\n");
}

// Sparse: reading it whole would take 4 GiB.
TEST_F(CheckCommandTest, AFileOverAMebibyteIsRefusedUnread) {
    Write("6", "MODE 0\n");
    // The shift must be done in std::uintmax_t: 4 << 30 is 4294967296, which does not fit a 32-bit
    // int.
    std::filesystem::resize_file(folder_ / "6", std::uintmax_t{4} << 30);
    EXPECT_EQ(Run({"check", "6"}), 1);
    EXPECT_EQ(out_.str(), InFolder("6") + ": the level file is larger than 1048576 bytes; it was not read\n" +
                              "checked 1 level file: 1 fault, no warnings\n");
}

TEST_F(CheckCommandTest, UsageErrorsExitTwo) {
    // Without a subcommand the list of commands goes to the error stream with exit code 2; asked
    // for with help, it goes to the output with 0.
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err_.str().find("check PATH..."), std::string::npos);
    EXPECT_EQ(Run({"check"}), 2);
    EXPECT_EQ(err_.str(), "usage: tessera-sim check PATH...\n");
    EXPECT_EQ(Run({"chekc", "1"}), 2);
    EXPECT_NE(err_.str().find("unknown command \"chekc\""), std::string::npos);
    EXPECT_EQ(Run({"help"}), 0);
    EXPECT_NE(out_.str().find("check PATH..."), std::string::npos);
}

TEST(SimCommands, EverySubcommandAnswersHelp) {
    SimCommandDispatcher dispatcher;
    const std::filesystem::path levels = std::filesystem::path(TESSERA_SOURCE_DIR) / "data" / "levels";
    dispatcher.Add(std::make_unique<CheckCommand>(levels));
    dispatcher.Add(std::make_unique<PlayCommand>(levels));
    dispatcher.Add(std::make_unique<BotCommand>(levels));
    dispatcher.Add(std::make_unique<ReplayCommand>(levels));
    dispatcher.Add(std::make_unique<TuneCommand>(levels));
    for (const char* name : {"check", "play", "bot", "replay", "tune"}) {
        for (const char* help : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(name) + " " + help);
            std::ostringstream out;
            std::ostringstream err;
            // Before other words too: asking for help runs nothing.
            const std::vector<std::string> args = {name, "--level", "1", help};
            EXPECT_EQ(dispatcher.Run(args, out, err), 0);
            EXPECT_TRUE(out.str().starts_with("usage: tessera-sim " + std::string(name) + " ")) << out.str();
            EXPECT_EQ(err.str(), "");
        }
    }
}

TEST(ShippedLevels, EveryLevelFileLoads) {
    SimCommandDispatcher dispatcher;
    const std::filesystem::path levels = std::filesystem::path(TESSERA_SOURCE_DIR) / "data" / "levels";
    dispatcher.Add(std::make_unique<CheckCommand>(levels));
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args = {"check", levels.string()};
    // Faults are printed to the output stream, so a failure shows which file and line broke.
    // Without --strict a warning does not fail this test.
    EXPECT_EQ(dispatcher.Run(args, out, err), 0) << out.str();
}

}  // namespace
}  // namespace tessera
