/*
 * Plays a level that its single scripted move is bound to fail, answers the offer to continue with
 * the choice from the command line, and reads the outcome from the printed JSON state. Each run
 * builds a new play command on the same level and board files, so one choice's cost does not carry
 * over to the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sim/commands/PlayCommand.h"

namespace tessera {
namespace {

// One move, and a first star out of reach of a single line: the move fails the level.
constexpr const char* kOneMoveLevel =
    "MODE 0\nSIZE 4/4\nLIMIT 0/1\nCOLOR LIMIT 4\nSTARS 1000/2000/3000\n"
    "10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n";
// Lifting the 1 at (2, 1) completes the top row.
constexpr const char* kBoard = "1 1 2 3\n2 3 1 0\n3 0 2 1\n0 2 3 0\n";

// What one choice must lead to; gems and limit are the amounts left afterwards, not the changes.
struct ContinueCase {
    const char* choice;
    const char* state;
    int gems;
    int limit;
};

class ContinueOption : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "1") << kOneMoveLevel;
        std::ofstream(folder_ / "board.txt") << kBoard;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The streams are not emptied here, so a test that runs more than once must clear out_ itself,
    // or two JSON texts would stand in a row and fail to parse.
    int Run(const std::string& choice) {
        PlayCommand play(folder_);
        const std::vector<std::string> args{
            "--board", (folder_ / "board.txt").string(), "--swap", "2,1,up", "--continue", choice};
        return play.Run(args, out_, err_);
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("tessera-continue-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream out_;
    std::ostringstream err_;
};

// Giving up leaves the purse at 20 gems and the limit at 0. Paying takes 10 gems and gives 5 more
// moves, while the advert gives 3 moves and takes no gems.
TEST_F(ContinueOption, TheOfferIsAnsweredAsAskedAndThePurseShowsInTheState) {
    for (const ContinueCase& c :
         {ContinueCase{"gems", "Playing", 10, 5}, ContinueCase{"giveup", "GameOver", 20, 0},
          ContinueCase{"advert", "Playing", 20, 3}}) {
        SCOPED_TRACE(c.choice);
        out_.str("");
        ASSERT_EQ(Run(c.choice), 0) << err_.str();
        const nlohmann::json state = nlohmann::json::parse(out_.str());
        EXPECT_EQ(state["state"], c.state);
        EXPECT_EQ(state["gems"], c.gems);
        // No choice takes a life at this point, not even giving up.
        EXPECT_EQ(state["lives"], 5);
        EXPECT_EQ(state["limit"], c.limit);
    }
}

TEST_F(ContinueOption, AnUnknownChoiceIsAUsageErrorNamingIt) {
    EXPECT_EQ(Run("pray"), 2);
    // The message must quote the wrong word and also show how the option is used.
    EXPECT_NE(err_.str().find("\"pray\""), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("--continue HOW"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace tessera
