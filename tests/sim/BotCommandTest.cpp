/*
 * Lets the bot play levels, once to finish a scripted game and otherwise in batches whose JSON
 * report is checked. Bot runs a BotCommand on the fixture's level folder and returns its exit
 * code: 0 for a finished batch, 2 for wrong options and 1 for a level that does not load. The
 * tests then parse the report from out_ or look for a message in err_. The win rate intervals have
 * a test of their own against known figures, and a batch test relies on the same function.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/BotStatistics.h"
#include "tests/sim/PlayScript.h"
#include "tests/support/TestLevelText.h"

namespace tessera {
namespace {

using testing::PlayScript;

class BotCommandTest : public PlayScript {
protected:
    int Bot(std::vector<std::string> args) {
        // Both buffers are emptied first because a test may call Bot several times; two reports in
        // a row would not parse as one JSON document.
        out_.str("");
        err_.str("");
        return BotCommand(folder_).Run(args, out_, err_);
    }
};

TEST_F(BotCommandTest, PlayWithTheBotGoesOnAfterTheScriptUntilTheLevelEnds) {
    ASSERT_EQ(Run({"--swap", "2,2,left", "--bot"}), 0) << err_.str();
    const nlohmann::ordered_json state = State();
    // The score goal is met long before the twenty moves are spent, so the level is won.
    EXPECT_EQ(state["state"], "Win");
    // Reaching the score goal does not end the game: play goes on until the limit is down to 0.
    EXPECT_EQ(state["moveID"], 20);
    EXPECT_EQ(state["limit"], 0);
    EXPECT_GE(state["stars"], 1);
    EXPECT_GE(state["score"], 100);
}

TEST_F(BotCommandTest, TwoJobsPlayTheSameGamesAsOneAndReportTheirFigures) {
    ASSERT_EQ(Bot({"--level", "1", "--runs", "4", "--seed", "7", "--jobs", "2"}), 0) << err_.str();
    // The ordered type keeps the keys as they were written. Plain nlohmann::json sorts them by
    // name, and the order could not be checked.
    const nlohmann::ordered_json report = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) keys.push_back(key);
    // The fields of the first report stay first and in their order; "games" stays last.
    const std::vector<std::string> first{"level", "runs",      "jobs",    "winRate",        "stars",
                                         "score", "movesUsed", "seconds", "gamesPerSecond", "swapsPerSecond"};
    // Guards the begin() + 10 below, which needs at least ten keys.
    ASSERT_GT(keys.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 10), first);
    EXPECT_EQ(keys.back(), "games");
    EXPECT_EQ(report["jobs"], 2);
    ASSERT_EQ(report["games"].size(), 4u);
    int wins = 0;
    for (std::size_t run = 0; run < 4; ++run) {
        const nlohmann::ordered_json& game = report["games"][run];
        // Each run's seed is the start seed plus its index, here 7, 8, 9 and 10, and the games are
        // listed in that order even when two jobs share them.
        EXPECT_EQ(game["seed"], 7 + run);
        wins += game["state"] == "Win" ? 1 : 0;
    }
    EXPECT_DOUBLE_EQ(report["winRate"].get<double>(), wins / 4.0);
    const nlohmann::ordered_json& stars = report["stars"];
    // A lost game counts as one with 0 stars and a won game has at least 1. With 3 wins in 4
    // games, "0" holds 1 and the other three add up to 3.
    EXPECT_EQ(stars["0"].get<int>(), 4 - wins);
    EXPECT_EQ(stars["1"].get<int>() + stars["2"].get<int>() + stars["3"].get<int>(), wins);
    EXPECT_GT(report["movesUsed"]["mean"].get<double>(), 0.0);
    EXPECT_GE(report["score"]["spread"].get<double>(), 0.0);

    // Just the games are compared between the two job counts, since the report's jobs field
    // differs and its speed figures depend on the machine.
    const nlohmann::ordered_json games = report["games"];
    ASSERT_EQ(Bot({"--level", "1", "--runs", "4", "--seed", "7", "--jobs", "1"}), 0) << err_.str();
    EXPECT_EQ(nlohmann::ordered_json::parse(out_.str())["games"], games);
}

TEST_F(BotCommandTest, LostGamesAreToldByCauseAndContinuesAndBoostsGoOnPlaying) {
    // Two moves can never reach the first star.
    std::ofstream(folder_ / "2")
        << "MODE 0\nSIZE 5/5\nLIMIT 0/2\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\n"
           "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
    struct Case {
        std::vector<std::string> options;
        int continues;
        int boosts;  // used per game: the extra moves on the last move
    };
    // The cases are plain play, one continue per game, and boosts. All of them still end in a
    // loss, because the first star is out of reach.
    const Case cases[] = {{{}, 0, 0}, {{"--continues", "1"}, 1, 0}, {{"--boosts"}, 0, 1}};
    for (const Case& play : cases) {
        SCOPED_TRACE(::testing::PrintToString(play.options));
        std::vector<std::string> args{"--level", "2", "--runs", "3"};
        args.insert(args.end(), play.options.begin(), play.options.end());
        ASSERT_EQ(Bot(args), 0) << err_.str();
        const nlohmann::ordered_json report = nlohmann::ordered_json::parse(out_.str());
        EXPECT_EQ(report["continues"], play.continues);
        EXPECT_EQ(report["boosts"], play.boosts > 0);
        EXPECT_EQ(report["losses"]["limit"]["count"], 3);
        EXPECT_EQ(report["losses"]["limit"]["rate"], 1.0);
        // With 0 wins in 3 games the upper bound is about 0.56: so few losses do not rule out a
        // fair chance of winning.
        EXPECT_EQ(report["rates"]["win"]["high"].get<double>(), BotStatistics::Wilson(0, 3).high);
        EXPECT_EQ(report["goalLeftAtLoss"]["unit"], "points");
        for (const nlohmann::ordered_json& game : report["games"]) {
            EXPECT_EQ(game["loss"], "limit");
            EXPECT_EQ(game["continues"], play.continues);
            EXPECT_EQ(game["boosts"], play.boosts);
            // The goal is the first star's 100000 points, so a game lost with 1200 points has
            // 98800 left.
            EXPECT_EQ(game["goalLeft"], 100000 - game["score"].get<int>());
            // A continue or the extra moves give more moves than the two the level has.
            if (play.continues + play.boosts == 0) {
                EXPECT_EQ(game["moves"], 2);
            } else {
                EXPECT_GT(game["moves"], 2);
            }
            EXPECT_GT(game["gameSeconds"].get<double>(), 0.0);
        }
    }
}

TEST(BotStatisticsTest, WilsonIntervalsMatchTheirTextbookValues) {
    // With no hits the upper bound is z² / (n + z²); for n = 10 and z = 1.96 that is 3.8416 /
    // 13.8416 = 0.2775. The row with 10 of 10 is its mirror image, 1 - 0.2775 = 0.7225.
    const std::tuple<int, int, double, double> cases[] = {
        {0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {10, 10, 0.7225, 1.0}, {60, 100, 0.5020, 0.6906}};
    for (const auto& [hits, games, low, high] : cases) {
        const BotStatistics::Interval interval = BotStatistics::Wilson(hits, games);
        // The expected values are given to four decimals, hence the tolerance.
        EXPECT_NEAR(interval.low, low, 5e-4) << hits << "/" << games;
        EXPECT_NEAR(interval.high, high, 5e-4) << hits << "/" << games;
    }
}

TEST_F(BotCommandTest, WrongValuesAreUsageErrorsThatNameTheOption) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--runs", "0"}, "--runs needs a whole number from 1, not \"0\""},
        {{"--jobs", "two"}, "--jobs needs a whole number from 1, not \"two\""},
        {{"--seed", "-1"}, "--seed needs a whole number from 0, not \"-1\""},
        {{"--level"}, "--level needs a value"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--skill", "pro"}, "--skill needs casual, average or expert, not \"pro\""},
        {{"--continues", "-1"}, "--continues needs a whole number from 0, not \"-1\""},
    };
    for (const auto& [args, fault] : cases) {
        EXPECT_EQ(Bot(args), 2);
        // The message is searched for within the error output, so other text may stand around it.
        EXPECT_NE(err_.str().find(fault), std::string::npos) << err_.str();
    }
    // The option itself is well formed here, but the folder has no level 9, so the exit code is 1
    // and not the 2 of a usage error.
    EXPECT_EQ(Bot({"--level", "9"}), 1);
    EXPECT_NE(err_.str().find("level 9 does not load"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace tessera
