/*
 * Checks how lines of one colour are found from a single cell, over the whole board and in a
 * captured BoardView. Each test loads a small dump and compares the answer with the lines laid out
 * in it. The number passed to a search is the shortest line that counts. The level's onlyFalling
 * flag narrows the board scan to newly created pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardView.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::PieceAt;

constexpr const char* kOpenFiveByFive =
    "SIZE 5/5\nCOLOR LIMIT 4\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10";

struct LineCase {
    std::string name;
    std::string dump;
    int col;
    int row;
    std::size_t length;
    // Every member lies in this column.
    int column = -1;
};

TEST(LineSearch, LengthOfTheLineThroughACell) {
    const std::vector<LineCase> cases = {
        {"the corner of an L yields its vertical arm",
         "0 . . . .\n0 . . . .\n0 0 0 . .\n. . . . .\n. . . . .", 0, 2, 3, 0},
        {"a horizontal line when the vertical one is short",
         ". . . . .\n0 0 0 0 .\n. 0 . . .\n. . . . .\n. . . . .", 1, 1, 4},
        {"a colour bomb breaks a line", "0 0 * 0 0\n. . . . .\n. . . . .\n. . . . .\n. . . . .", 0, 0, 0},
        {"an ingredient breaks a line", ". . . . .\n. . . . .\n1 i1 1 1 .\n. . . . .\n. . . . .", 2, 2, 0},
        {"a striped piece of the colour continues a line",
         "0 0v 0 . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .", 2, 0, 3},
        {"other colours end a line", "0 0 1 0 0\n. . . . .\n. . . . .\n. . . . .\n. . . . .", 1, 0, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(kOpenFiveByFive, c.dump);
        // With a minimum of 3 a shorter run gives nothing: the pair left of the colour bomb has
        // length 0, not 2. At (1, 1) the vertical pair is too short, so the horizontal four is
        // returned.
        const std::vector<Item*> line = board.cell(c.col, c.row).FindMatchesAround(FindSeparating::NONE, 3);
        EXPECT_EQ(line.size(), c.length);
        // The corner of the L has three pieces on each axis, so the length alone could not tell
        // which arm was returned. Cases left at -1 skip this check.
        if (c.column >= 0) {
            for (const Item* piece : line) EXPECT_EQ(piece->square->col, c.column);
        }
    }
}

TEST(LineSearch, BoardScanFindsBothArmsOfAnL) {
    // The pairs in the bottom row are split by a gap and stay below three, so only the L counts.
    BoardFixture board(kOpenFiveByFive, "0 . . . .\n0 . . . .\n0 0 0 . .\n. . . . .\n1 1 . 1 1");
    const auto lines = board.level().GetMatches(FindSeparating::NONE, 3);
    ASSERT_EQ(lines.size(), 2u);
    const Item* corner = board.piece(0, 2);
    for (const auto& line : lines) {
        EXPECT_EQ(line.size(), 3u);
        EXPECT_NE(std::find(line.begin(), line.end(), corner), line.end());
    }
}

TEST(LineSearch, RefillOnlyModeSeesLinesOfRefillPiecesAlone) {
    BoardFixture board(kOpenFiveByFive, "0 0 0 . .\n. . . . .\n2 2 2 . .\n. . . . .\n. . . . .");
    LevelManager& level = board.level();
    // Row 0: two old pieces and one refill piece; row 2: three refill pieces.
    PieceAt(board, 2, 0).justCreatedItem = true;
    for (int col = 0; col < 3; ++col) PieceAt(board, col, 2).justCreatedItem = true;
    // Row 0 now has just one piece that counts, so it is no line in this mode although its colours
    // match.
    level.onlyFalling = true;
    const auto refillLines = level.GetMatches(FindSeparating::NONE, 3);
    ASSERT_EQ(refillLines.size(), 1u);
    EXPECT_EQ(refillLines.front(),
              (std::vector<Item*>{board.piece(0, 2), board.piece(1, 2), board.piece(2, 2)}));
    level.onlyFalling = false;
    const auto allLines = level.GetMatches(FindSeparating::NONE, 3);
    EXPECT_EQ(allLines.size(), 2u);
}

TEST(LineSearch, StretchTestSeesEveryLengthAndAxis) {
    // Column 0 holds a vertical three, row 4 a horizontal four; nothing else lines up.
    BoardFixture board(kOpenFiveByFive, "0 1 2 3 0\n0 2 3 0 1\n0 3 1 2 3\n1 0 2 1 2\n3 3 3 3 1");
    BoardView view;
    view.Capture(board.level());
    // The first flag asks for vertical stretches, the second for horizontal ones. A longer stretch
    // satisfies a shorter request: the four in row 4 answers 3 and 4 but not 5. With both flags
    // off no axis is left, so even 3 fails.
    EXPECT_TRUE(view.HasStretch(3, true, false));
    EXPECT_TRUE(view.HasStretch(3, false, true));
    EXPECT_TRUE(view.HasStretch(4, false, true));
    EXPECT_FALSE(view.HasStretch(4, true, false));
    EXPECT_FALSE(view.HasStretch(5, true, true));
    EXPECT_TRUE(view.HasStretch(2, true, false));
    EXPECT_TRUE(view.HasStretch(1, true, true));
    EXPECT_FALSE(view.HasStretch(3, false, false));
}

TEST(LineSearch, BoardScanOfABoardWithoutLinesKeepsNone) {
    BoardFixture board(kOpenFiveByFive, "0 1 2 3 0\n1 2 3 0 1\n0 3 1 2 3\n1 0 2 1 2\n3 1 3 2 1");
    EXPECT_TRUE(board.level().GetMatches(FindSeparating::NONE, 3).empty());
    // With a minimum of 1 a lone piece is a line, which shows that the empty result above comes
    // from the length and not from an empty board.
    EXPECT_FALSE(board.level().GetMatches(FindSeparating::NONE, 1).empty());
}

}  // namespace
}  // namespace tessera
