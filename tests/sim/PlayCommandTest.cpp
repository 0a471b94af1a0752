/*
 * Runs the play command on a small level and a board of known pieces, then checks the JSON it
 * prints or the error it gives. SetUp writes both files into a folder of the test's own, and Run
 * replaces the text of the run before. Tests that read the state assert exit code 0 first and only
 * then parse the output. Run by itself, --board shows the pieces as placed; with --settle the
 * lines are cleared and the board is filled again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sim/commands/PlayCommand.h"

namespace tessera {
namespace {

// A 4 by 4 board with 20 moves. Counting from 0, the 40 at column 2, row 2 loads as SOLIDBLOCK and
// the 12 at column 0, row 3 as BLOCK; the tests rely on both places.
constexpr const char* kLevel =
    "MODE 0\n"
    "SIZE 4/4\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 4\n"
    "STARS 100/200/300\n"
    "10 10 10 10\n"
    "10 10 10 10\n"
    "10 10 40 10\n"
    "12 10 10 10\n";

// A line of three on the top row; nothing else lines up.
constexpr const char* kBoard =
    "1 1 1 2\n"
    "2 3 0 3\n"
    "3 0 . 1\n"
    "0 2h 3 0\n";

class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-play-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        // Most runs pass no --level, so they play level 1, which is the command's default.
        Write("1", kLevel);
        Write("board.txt", kBoard);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }

    // A new PlayCommand for each run keeps anything it holds from reaching the next, which matters
    // when two runs are compared.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        PlayCommand play(folder_);
        return play.Run(args, out_, err_);
    }
    // Parsing throws on empty or broken text. The ordered type keeps the keys as printed, so their
    // order can be checked too.
    nlohmann::ordered_json Output() const { return nlohmann::ordered_json::parse(out_.str()); }

    static const nlohmann::ordered_json& Cell(const nlohmann::ordered_json& state, int col, int row) {
        // Cells are listed row by row, and 4 is the width of the test level: column 1, row 3 is
        // index 3 * 4 + 1 = 13.
        return state["board"]["cells"][static_cast<std::size_t>(row * 4 + col)];
    }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(PlayCommandTest, ALoadedBoardIsPrintedCellByCellOnceThePlayIsStill) {
    ASSERT_EQ(Run({"--board", InFolder("board.txt")}), 0) << err_.str();
    const nlohmann::ordered_json state = Output();
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items()) keys.push_back(key);
    // Vectors compare element by element, so a key that is added, dropped or moved fails here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"state", "score", "stars", "limit", "limitType", "moveID", "target",
                                        "targetBlocks", "ingrCountTarget", "collectItems", "bombs", "gems",
                                        "lives", "lifeTimer", "boosts", "board", "log"}));
    EXPECT_EQ(state["state"], "Playing");
    EXPECT_EQ(state["limit"], 20);
    EXPECT_EQ(state["limitType"], "MOVES");
    EXPECT_EQ(state["target"], "SCORE");
    EXPECT_EQ(state["targetBlocks"], 1);
    EXPECT_EQ(state["bombs"], (nlohmann::ordered_json{{"toWin", 0}, {"cleared", 0}, {"active", 0}}));
    EXPECT_EQ(state["board"]["cols"], 4);
    EXPECT_EQ(state["board"]["rows"], 4);
    ASSERT_EQ(state["board"]["cells"].size(), 16u);
    // This is the 2h of the last board line: the digit gives the colour and the h makes it
    // HORIZONTAL_STRIPPED.
    EXPECT_EQ(
        Cell(state, 1, 3),
        (nlohmann::ordered_json{{"col", 1},
                                {"row", 3},
                                {"type", "EMPTY"},
                                {"stack", 0},
                                {"layers", 0},
                                {"item", {{"type", "HORIZONTAL_STRIPPED"}, {"color", 2}, {"stack", 0}}}}));
    EXPECT_EQ(Cell(state, 2, 2)["type"], "SOLIDBLOCK");
    EXPECT_EQ(Cell(state, 2, 2)["layers"], 1);
    EXPECT_TRUE(Cell(state, 2, 2)["item"].is_null());
    EXPECT_EQ(Cell(state, 0, 3)["type"], "BLOCK");
    // The line of three is still there and the score is still 0, because nothing is cleared
    // without --settle.
    for (int col = 0; col < 3; ++col) EXPECT_EQ(Cell(state, col, 0)["item"]["color"], 1);
    EXPECT_EQ(state["score"], 0);
}

TEST_F(PlayCommandTest, SettlingClearsTheLineRefillsTheBoardAndRepeatsExactlyForASeed) {
    ASSERT_EQ(Run({"--board", InFolder("board.txt"), "--settle", "--seed", "7"}), 0) << err_.str();
    const std::string first = out_.str();
    const nlohmann::ordered_json state = Output();
    EXPECT_EQ(state["state"], "Playing");
    // The score is only bounded from below, since pieces that fall in may form further lines.
    EXPECT_GE(state["score"].get<int>(), 30);
    for (const auto& cell : state["board"]["cells"]) {
        if (cell["type"] != "SOLIDBLOCK") {
            EXPECT_FALSE(cell["item"].is_null()) << cell.dump();
        }
    }
    ASSERT_EQ(Run({"--board", InFolder("board.txt"), "--settle", "--seed", "7"}), 0);
    // The whole text is compared, so the refilled pieces and the log must repeat as well.
    EXPECT_EQ(out_.str(), first);
}

TEST_F(PlayCommandTest, ARefusedBoardNamesItsFileLineAndColumn) {
    // Lines and columns in the message count characters from 1, so 3x, after "2 ", starts at
    // column 3.
    Write("bad.txt", "1 1 1 2\n2 3x 0 3\n3 0 . 1\n0 2 3 0\n");
    Write("solid.txt", "1 1 1 2\n2 3 0 3\n3 0 2 1\n0 2 3 0\n");
    EXPECT_EQ(Run({"--board", InFolder("bad.txt")}), 1);
    EXPECT_NE(err_.str().find(InFolder("bad.txt") + ": line 2, column 3: unknown piece token \"3x\""),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(Run({"--board", InFolder("solid.txt")}), 1);
    EXPECT_NE(err_.str().find("line 3, column 5: cell (2, 2) is SOLIDBLOCK"), std::string::npos)
        << err_.str();
    EXPECT_EQ(Run({"--board", InFolder("missing.txt")}), 1);
    EXPECT_NE(err_.str().find("cannot read"), std::string::npos);
}

TEST_F(PlayCommandTest, BadCommandLinesAndMissingLevelsAreRefused) {
    EXPECT_EQ(Run({"--fly"}), 2);
    EXPECT_NE(err_.str().find("unknown option \"--fly\""), std::string::npos);
    EXPECT_NE(err_.str().find("  --board FILE      once the level is Playing"), std::string::npos)
        << err_.str();
    // Level numbers start at 1, so 0 is a usage error with exit code 2. Level 7 further down is a
    // proper number without a file, which gives 1.
    EXPECT_EQ(Run({"--level", "0"}), 2);
    EXPECT_EQ(Run({"--seed", "x"}), 2);
    EXPECT_EQ(Run({"--board"}), 2);
    EXPECT_NE(err_.str().find("--board needs a value"), std::string::npos);
    EXPECT_EQ(Run({"--level", "7"}), 1);
    EXPECT_NE(err_.str().find("level 7 does not load"), std::string::npos);
    EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace tessera
