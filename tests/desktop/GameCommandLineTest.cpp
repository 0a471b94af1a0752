#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/CommandLine.h"
#include "app/desktop/UsageError.h"
#include "tests/desktop/CaseName.h"

namespace tessera::test {
namespace {

const std::filesystem::path kLevels = std::string(TESSERA_SOURCE_DIR) + "/data/levels";

ProgramOptions Parsed(const std::vector<std::string>& args) { return CommandLine::Parse(args, kLevels); }

TEST(GameCommandLine, ReadsAScreenshotRequest) {
    const ProgramOptions options = Parsed({"--screenshot", "shot.png", "--screen", "complete", "--level", "3",
                                           "--seed", "42", "--after", "2.5", "--size", "540x960"});
    ASSERT_TRUE(options.screenshot);
    EXPECT_EQ(options.screenshot->file, "shot.png");
    EXPECT_EQ(options.screenshot->screen, ShotScreen::Complete);
    EXPECT_EQ(options.screenshot->level, 3);
    EXPECT_EQ(options.screenshot->seed, 42u);
    EXPECT_FLOAT_EQ(options.screenshot->afterSeconds, 2.5f);
    EXPECT_EQ(options.screenshot->width, 540);
    EXPECT_EQ(options.screenshot->height, 960);
}

TEST(GameCommandLine, WithoutArgumentsOpensTheWindowOnTheShippedLevels) {
    const ProgramOptions options = Parsed({});
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.screenshot);
    EXPECT_EQ(options.levels, kLevels);
    EXPECT_TRUE(Parsed({"--headless"}).headless);
}

struct BadCase {
    const char* what;
    std::vector<std::string> args;
    const char* named;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedNamingTheValue) {
    const BadCase& bad = GetParam();
    try {
        Parsed(bad.args);
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(bad.named), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadCommandLine,
    ::testing::Values(BadCase{"unknown_argument", {"--fullscreen"}, "\"--fullscreen\""},
                      BadCase{"screen_name", {"--screenshot", "a.png", "--screen", "menu"}, "\"menu\""},
                      BadCase{"level_zero", {"--screenshot", "a.png", "--level", "0"}, "\"0\""},
                      BadCase{"level_text", {"--screenshot", "a.png", "--level", "one"}, "\"one\""},
                      BadCase{"negative_seconds", {"--screenshot", "a.png", "--after", "-1"}, "\"-1\""},
                      BadCase{"seconds_text", {"--screenshot", "a.png", "--after", "soon"}, "\"soon\""},
                      BadCase{"seed_text", {"--screenshot", "a.png", "--seed", "x1"}, "\"x1\""},
                      BadCase{"size_without_height", {"--screenshot", "a.png", "--size", "540"}, "\"540\""},
                      BadCase{"size_zero", {"--screenshot", "a.png", "--size", "0x960"}, "\"0x960\""},
                      BadCase{"size_huge", {"--screenshot", "a.png", "--size", "540x99999"}, "\"540x99999\""},
                      BadCase{"missing_value", {"--screenshot"}, "--screenshot"},
                      BadCase{"screen_without_screenshot", {"--screen", "map"}, "--screen"},
                      BadCase{
                          "missing_level_folder", {"--levels", "/nonexistent/levels"}, "/nonexistent/levels"},
                      BadCase{"headless_screenshot", {"--headless", "--screenshot", "a.png"}, "--headless"}),
    CaseName());

}  // namespace
}  // namespace tessera::test
