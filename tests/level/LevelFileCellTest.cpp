/*
 * Checks how the text of a level file becomes cells and numbers, from whole cell tokens down to
 * the marker search and the number parser.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/LevelFileCell.h"
#include "level/LevelFileText.h"

namespace tessera {
namespace {

// The first digit gives the block and the second the obstacle on it. A number in round brackets
// belongs to the block and one in square brackets to the obstacle, in either order: "18[2](5)" is
// EMPTY with 5 and BOMB with 2.
TEST(LevelFileCell, ReadsDigitsAndBracketedNumbers) {
    struct Case {
        std::string_view token;
        SquareBlocks cell;
    };
    using S = SquareTypes;
    const std::vector<Case> cases = {
        {"10", {S::EMPTY, 0, S::NONE, 0}},
        {"12[3]", {S::EMPTY, 0, S::BLOCK, 3}},
        {"30(4)", {S::WIREBLOCK, 4, S::NONE, 0}},
        {"35(2)[-1]", {S::WIREBLOCK, 2, S::DOUBLEBLOCK, -1}},
        {"18[2](5)", {S::EMPTY, 5, S::BOMB, 2}},
        {"30(4", {S::WIREBLOCK, 0, S::NONE, 0}},  // no closing marker: no count
        {"12[3", {S::EMPTY, 0, S::BLOCK, 0}},
        {"40", {S::SOLIDBLOCK, 0, S::NONE, 0}},
        {"60", {S::UNDESTROYABLE, 0, S::NONE, 0}},
        {"70", {S::THRIVING, 0, S::NONE, 0}},
        {"00xyz", {S::NONE, 0, S::NONE, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        SquareBlocks cell;
        // A false result means that the token was read.
        ASSERT_FALSE(ReadCellToken(c.token, cell));
        EXPECT_EQ(cell, c.cell);
    }
}

TEST(LevelFileText, BetweenStringFindsTheFirstMarkers) {
    EXPECT_EQ(BetweenString("30(12)", "(", ")"), "12");
    EXPECT_EQ(BetweenString("30(1)(2)", "(", ")"), "1");
    // A missing marker yields "0", which still parses as a count of zero.
    EXPECT_EQ(BetweenString("30", "(", ")"), "0");
    EXPECT_EQ(BetweenString("30(4", "(", ")"), "0");
    EXPECT_EQ(BetweenString("304)", "(", ")"), "0");
    EXPECT_EQ(BetweenString("<<a>>", "<<", ">>"), "a");
    // Both markers exist but the closing one comes first, so the result is empty, not "0".
    EXPECT_EQ(BetweenString("3)0(", "(", ")"), "");
}

TEST(LevelFileText, NumbersAreDecimalWithOptionalSignAndWhiteSpace) {
    EXPECT_EQ(ParseLevelNumber(" 12 "), 12);
    EXPECT_EQ(ParseLevelNumber("+5"), 5);
    EXPECT_EQ(ParseLevelNumber("\t-3"), -3);
    EXPECT_EQ(ParseLevelNumber("-2147483648"), INT32_MIN);
    // 2147483648 is one more than a 32-bit integer holds, and white space is allowed only around
    // the number, not inside it.
    for (std::string_view bad : {"", " ", "1.5", "12a", "0x10", "- 3", "+-3", "2147483648", "1 2"}) {
        EXPECT_EQ(ParseLevelNumber(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace tessera
