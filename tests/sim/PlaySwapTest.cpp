/*
 * Drives the --swap option of the play command on the 5 x 5 board of PlayScript and reads the
 * outcome from the printed state. Play turns a list of swaps into repeated options for a single
 * game, so their order in the list is the order of play. A swap that makes a line counts as a
 * move, one that makes none changes nothing, and a malformed one is a usage error with no output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/sim/PlayScript.h"

namespace tessera {
namespace {

class PlaySwap : public testing::PlayScript {
protected:
    // Plays the board with the swaps in order.
    int Play(const std::vector<std::string>& swaps) {
        std::vector<std::string> args;
        for (const std::string& swap : swaps) {
            args.push_back("--swap");
            args.push_back(swap);
        }
        return Run(args);
    }

    // Reads a colour from every cell, so it suits only a board with no empty cells.
    static std::vector<int> Colours(const nlohmann::ordered_json& state) {
        std::vector<int> colours;
        for (const auto& cell : state["board"]["cells"]) colours.push_back(cell["item"]["color"].get<int>());
        return colours;
    }
};

TEST_F(PlaySwap, EachDirectionDragsThePieceOntoItsNeighbour) {
    // Two exchanges, each written from both ends: the first two trade (2, 1) with (2, 2), the last
    // two (2, 2) with (3, 2). Rows count downwards.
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
    // Trading the 0 and the 2 at the start of the top row lines nothing up, so neither moveID nor
    // the limit may change.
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
    // Columns and rows run from 0 to 4 here, so 5 is the first value outside the board.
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
