#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/commands/PlayCommand.h"

namespace tessera {
namespace {

constexpr const char* kLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n";

// No line; colour 0 lines up on row 2 when (2, 2) trades places with (2, 1) or (3, 2).
constexpr const char* kBoard =
    "0 2 4 1 3\n"
    "1 3 0 2 4\n"
    "0 0 1 0 0\n"
    "3 0 2 4 1\n"
    "4 1 3 0 2\n";

class PlaySwap : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-swap-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "1") << kLevel;
        std::ofstream(folder_ / "board.txt") << kBoard;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Plays the board with the swaps in order.
    int Play(const std::vector<std::string>& swaps) {
        std::vector<std::string> args = {"--board", (folder_ / "board.txt").string()};
        for (const std::string& swap : swaps) {
            args.push_back("--swap");
            args.push_back(swap);
        }
        out_.str("");
        err_.str("");
        return PlayCommand(folder_).Run(args, out_, err_);
    }
    nlohmann::ordered_json State() const { return nlohmann::ordered_json::parse(out_.str()); }

    static std::vector<int> Colours(const nlohmann::ordered_json& state) {
        std::vector<int> colours;
        for (const auto& cell : state["board"]["cells"]) colours.push_back(cell["item"]["color"].get<int>());
        return colours;
    }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(PlaySwap, EachDirectionDragsThePieceOntoItsNeighbour) {
    for (const std::string swap : {"2,1,down", "2,2,up", "2,2,right", "3,2,left"}) {
        SCOPED_TRACE(swap);
        ASSERT_EQ(Play({swap}), 0) << err_.str();
        const nlohmann::ordered_json state = State();
        EXPECT_EQ(state["state"], "Playing");
        EXPECT_EQ(state["moveID"], 1);
        EXPECT_EQ(state["limit"], 19);
        EXPECT_GE(state["score"].get<int>(), 30);
        for (const auto& cell : state["board"]["cells"]) EXPECT_FALSE(cell["item"].is_null()) << cell.dump();
    }
}

TEST_F(PlaySwap, SwapsRunInOrderAndAWrongMoveLeavesTheBoardAsItWas) {
    ASSERT_EQ(Play({}), 0) << err_.str();
    const std::vector<int> untouched = Colours(State());
    ASSERT_EQ(Play({"0,0,right"}), 0) << err_.str();
    EXPECT_EQ(State()["moveID"], 0);
    EXPECT_EQ(State()["limit"], 20);
    EXPECT_EQ(Colours(State()), untouched);

    // The second swap waits for the first to roll back: input is free again by then.
    ASSERT_EQ(Play({"0,0,right", "2,1,down"}), 0) << err_.str();
    EXPECT_EQ(State()["moveID"], 1);
    EXPECT_EQ(State()["limit"], 19);
}

TEST_F(PlaySwap, AMalformedSwapIsAUsageError) {
    struct Bad {
        std::string swap;
        std::string said;
    };
    for (const Bad& bad : {Bad{"2,1", "--swap \"2,1\": needs C,R,DIR"},
                           Bad{"a,1,up", "the column and the row must be whole numbers from 0"},
                           Bad{"-1,1,up", "the column and the row must be whole numbers from 0"},
                           Bad{"2,1,north", "the direction must be up, down, left or right, not \"north\""},
                           Bad{"5,0,up", "--swap \"5,0,up\": cell (5, 0) is outside the board"},
                           Bad{"0,5,down", "cell (0, 5) is outside the board"}}) {
        SCOPED_TRACE(bad.swap);
        EXPECT_EQ(Play({bad.swap}), 2);
        EXPECT_NE(err_.str().find(bad.said), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str(), "");
    }
}

}  // namespace
}  // namespace tessera
