/*
 * Plays scripted games with boosts given on the command line and reads from the JSON state what
 * each did to the board, whether it cost a move and how many are left in stock. An aimed boost is
 * armed first and spent by the tap or swap that follows, so the arguments have an order. Pre-game
 * boosts need no aiming and are looked for on the board itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/sim/PlayScript.h"

namespace tessera {
namespace {

// On the shared board, clearing (4, 4) drops its column without lining anything up, and
// trading (0, 0) with (1, 0) makes no line.
class PlayBoost : public testing::PlayScript {
protected:
    // Cells are listed row by row, five to a row, so (4, 4) is at index 24. The result refers into
    // the given state, which must outlive it.
    static const nlohmann::ordered_json& Item(const nlohmann::ordered_json& state, int col, int row) {
        return state["board"]["cells"][static_cast<std::size_t>(row * 5 + col)]["item"];
    }
};

TEST_F(PlayBoost, ABombAimedByATapClearsThatPieceAndIsSpent) {
    ASSERT_EQ(Run({"--boost", "Bomb", "--tap", "4,4"}), 0) << err_.str();
    const nlohmann::ordered_json state = State();
    EXPECT_EQ(state["boosts"]["stock"]["Bomb"], 0);
    EXPECT_EQ(state["boosts"]["armed"], "None");
    // Neither the move count nor the limit of 20 changes, so using the bomb is free.
    EXPECT_EQ(state["moveID"], 0);
    EXPECT_EQ(state["limit"], 20);
    // The column above the cleared piece dropped by one cell.
    const std::vector<int> column = {3, 4, 0, 1};
    // Row 0 is left out because a new piece fills it. The 3 that lands in row 1 is column[0], and
    // the 1 in row 4 is column[3].
    for (int row = 1; row < 5; ++row) {
        EXPECT_EQ(Item(state, 4, row)["color"], column[static_cast<std::size_t>(row - 1)]) << "row " << row;
    }
    // The piece beside the target is checked too, since the bomb must clear one cell and not an
    // area.
    EXPECT_EQ(Item(state, 3, 4)["color"], 0);
}

TEST_F(PlayBoost, TheHandLetsASwapWithoutALineStandForFree) {
    ASSERT_EQ(Run({"--boost", "Hand", "--swap", "0,0,right"}), 0) << err_.str();
    const nlohmann::ordered_json state = State();
    // The two colours have changed places and stay so, though no line was made.
    EXPECT_EQ(Item(state, 0, 0)["color"], 2);
    EXPECT_EQ(Item(state, 1, 0)["color"], 0);
    EXPECT_EQ(state["moveID"], 0);
    EXPECT_EQ(state["limit"], 20);
    EXPECT_EQ(state["boosts"]["stock"]["Hand"], 0);
}

TEST_F(PlayBoost, ExtraMovesAddFiveAndALevelWithoutTheButtonSaysSo) {
    ASSERT_EQ(Run({"--boost", "ExtraMoves"}), 0) << err_.str();
    EXPECT_EQ(State()["limit"], 25);
    EXPECT_EQ(State()["boosts"]["stock"]["ExtraMoves"], 0);

    // A level limited by moves has no button for extra time. The boost's name is valid, so this is
    // exit code 1 and not a usage error.
    EXPECT_EQ(Run({"--boost", "ExtraTime"}), 1);
    EXPECT_NE(err_.str().find("--boost ExtraTime"), std::string::npos) << err_.str();
}

TEST_F(PlayBoost, ABoostAskedForTwiceStaysArmedAndALockedOneIsRefused) {
    ASSERT_EQ(Run({"--boost", "Bomb", "--boost", "Bomb", "--tap", "4,4"}), 0) << err_.str();
    // Each --boost adds one to the stock, and asking again does not disarm the first. The tap then
    // spends one of the two, leaving 1.
    EXPECT_EQ(State()["boosts"]["stock"]["Bomb"], 1);
    EXPECT_EQ(State()["boosts"]["armed"], "None");

    // While the bomb is armed the other boost's button is locked, so the run fails there.
    EXPECT_EQ(Run({"--boost", "Bomb", "--boost", "Hand"}), 1);
    EXPECT_NE(err_.str().find("--boost Hand: its button refused the tap"), std::string::npos) << err_.str();
}

TEST_F(PlayBoost, PreGameBoostsAreOnTheFreshBoard) {
    ASSERT_EQ(
        Run({"--pre-boost", "Packages", "--pre-boost", "Stripes", "--pre-boost", "Colorful_bomb"}, false), 0)
        << err_.str();
    const nlohmann::ordered_json state = State();
    std::map<std::string, int> kinds;
    // A kind not seen before starts at 0 in the map, so a boost that placed nothing shows up as 0
    // in the checks below.
    for (const auto& cell : state["board"]["cells"]) ++kinds[cell["item"]["type"].get<std::string>()];
    EXPECT_EQ(kinds["PACKAGE"], 5);
    // Only the sum is fixed: the five striped pieces may be split between the two directions in
    // any way.
    EXPECT_EQ(kinds["HORIZONTAL_STRIPPED"] + kinds["VERTICAL_STRIPPED"], 5);
    EXPECT_EQ(kinds["MEGABOMB"], 1);
    for (const char* kind : {"Packages", "Stripes", "Colorful_bomb"})
        EXPECT_EQ(state["boosts"]["stock"][kind], 0);
}

TEST_F(PlayBoost, AWrongValueIsAUsageErrorNamingIt) {
    // Packages is accepted only before the game and Hand only during it, so each fails under the
    // other option. "2" lacks a row, and "2,9" names one beyond the last row, 4.
    const std::vector<std::vector<std::string>> cases = {{"--boost", "Packages"},
                                                         {"--boost", "Rocket"},
                                                         {"--pre-boost", "Hand"},
                                                         {"--tap", "2"},
                                                         {"--tap", "2,9"}};
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err_.str().find(args[0] + " \"" + args[1] + "\""), std::string::npos) << err_.str();
        // A usage error must leave the output empty, so that no state is printed for a faulty
        // command line.
        EXPECT_TRUE(out_.str().empty());
    }
}

}  // namespace
}  // namespace tessera
