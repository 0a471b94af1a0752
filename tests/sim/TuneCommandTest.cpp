/*
 * Checks the tuning of a level file at two depths: the text edit that replaces the LIMIT and STARS
 * lines, and the command that finds their values by playing the level. The command test runs the
 * same tuning twice, first printing and then writing, and uses the text edit to build the file it
 * expects from the printed numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/sim/commands/LevelFileLines.h"
#include "app/sim/commands/TuneCommand.h"
#include "tests/sim/PlayScript.h"

namespace tessera {
namespace {

TEST(LevelFileLinesTest, OnlyTheTunedLinesChange) {
    const std::tuple<std::string, std::string> cases[] = {
        // COLOR LIMIT is not a LIMIT line; the grid stays as it is.
        {"MODE 0\nCOLOR LIMIT 5\nLIMIT 0/20\nSTARS 1/2/3\n10 10\n",
         "MODE 0\nCOLOR LIMIT 5\nLIMIT 1/90\nSTARS 100/200/300\n10 10\n"},
        // Line ends of the file are kept.
        {"MODE 0\r\nLIMIT 0/20\r\nSTARS 1/2/3\r\n", "MODE 0\r\nLIMIT 1/90\r\nSTARS 100/200/300\r\n"},
        // Missing lines come after the first.
        {"MODE 0\n10 10\n", "MODE 0\nSTARS 100/200/300\nLIMIT 1/90\n10 10\n"},
    };
    for (const auto& [before, after] : cases) {
        // The limit goes in first, then the stars. With both lines missing each is put after the
        // first line, so the later STARS ends up above LIMIT, as the third case expects.
        EXPECT_EQ(LevelFileLines::WithStars(LevelFileLines::WithLimit(before, 1, 90), 100, 200, 300), after);
    }
}

class TuneCommandTest : public testing::PlayScript {
protected:
    std::string FileText(const char* name) const {
        std::ifstream stream(folder_ / name);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
};

TEST_F(TuneCommandTest, ProposesTheLinesAndWritesOnlyThemWhenAsked) {
    // A blocks goal on the 5 x 5 board: the limit decides how often it is met.
    const std::string level =
        "MODE 3\nSIZE 5/5\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\n"
        "10 10 10 10 10\n10 12 12 12 10\n10 12 15 12 10\n10 12 12 12 10\n10 10 10 10 10\n";
    std::ofstream(folder_ / "2") << level;
    std::ostringstream out;
    std::ostringstream err;
    TuneCommand tune(folder_);
    ASSERT_EQ(tune.Run(std::vector<std::string>{"--level", "2", "--runs", "60", "--jobs", "2"}, out, err), 0)
        << err.str();
    std::smatch limit;
    std::smatch stars;
    // The matches hold iterators into this string, so it must be a named copy that outlives them;
    // clearing out later does not touch it.
    const std::string printed = out.str();
    // The leading line end keeps "COLOR LIMIT 5" from matching.
    ASSERT_TRUE(std::regex_search(printed, limit, std::regex("\nLIMIT 0/(\\d+)\n"))) << printed;
    ASSERT_TRUE(std::regex_search(printed, stars, std::regex("\nSTARS (\\d+)/(\\d+)/(\\d+)\n"))) << printed;
    EXPECT_LT(std::stoi(stars[1]), std::stoi(stars[2]));
    EXPECT_LT(std::stoi(stars[2]), std::stoi(stars[3]));
    EXPECT_NE(printed.find("# at these: win "), std::string::npos) << printed;
    // Without --write the file must still be the text put there.
    EXPECT_EQ(FileText("2"), level);

    out.str("");
    ASSERT_EQ(tune.Run(std::vector<std::string>{"--level", "2", "--runs", "60", "--jobs", "2", "--write"},
                       out, err),
              0)
        << err.str();
    // The expected text uses the numbers printed by the first run, so the second run must reach
    // the same ones, even with two jobs, and leave every other line alone.
    EXPECT_EQ(FileText("2"),
              LevelFileLines::WithStars(LevelFileLines::WithLimit(level, 0, std::stoi(limit[1])),
                                        std::stoi(stars[1]), std::stoi(stars[2]), std::stoi(stars[3])));
}

}  // namespace
}  // namespace tessera
