/*
 * Feeds literal level texts to the parser and checks two results: the fields written into a
 * LevelDefinition, and the wording of the error that comes back. Load passes the text on as it
 * stands, which suits whole levels and faulty ones, while LoadCompleted first fills in what a
 * short text leaves out, so a test can give just the lines it is about. An empty optional means
 * success, hence ASSERT_FALSE on good input. The caller's record is updated in place, which is why
 * some tests load twice into one record or read its fields after a refusal.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "level/LevelFileReader.h"
#include "tests/support/TestLevelText.h"

namespace tessera {
namespace {

// The third argument names the source. It becomes the prefix of the error text, so the expected
// messages here begin with "Levels/7", followed by the line number.
std::optional<LevelFileError> Load(std::string_view text, LevelDefinition& level) {
    return LevelFileReader::ProcessGameDataFromString(text, level, "Levels/7");
}

// The text with a limit and a full grid added where it has none (CompleteTestLevel).
std::optional<LevelFileError> LoadCompleted(std::string_view text, LevelDefinition& level) {
    return Load(testing::CompleteTestLevel(text), level);
}

// Adds up obstacle layers over the whole grid: a BLOCK cell counts 1, a DOUBLEBLOCK cell 2, and a
// cell with another obstacle or none counts 0.
int BlockLayers(const LevelDefinition& level) {
    return std::accumulate(level.levelSquaresFile.begin(), level.levelSquaresFile.end(), 0,
                           [](int layers, const SquareBlocks& cell) {
                               return layers + (cell.obstacle == SquareTypes::BLOCK         ? 1
                                                : cell.obstacle == SquareTypes::DOUBLEBLOCK ? 2
                                                                                            : 0);
                           });
}

TEST(LevelDefinition, StartsAsANineByNineScoreLevelWithBlankRecords) {
    const LevelDefinition level;
    EXPECT_EQ(level.maxCols, 9);
    EXPECT_EQ(level.maxRows, 9);
    EXPECT_EQ(level.target, Target::SCORE);
    EXPECT_EQ(level.limitType, LIMIT::MOVES);
    EXPECT_EQ(level.Limit, 30);
    EXPECT_EQ(level.colorLimit, 6);
    ASSERT_EQ(level.levelSquaresFile.size(), 81u);
    for (const SquareBlocks& cell : level.levelSquaresFile) {
        EXPECT_EQ(cell, SquareBlocks{});
    }
    // Cells are stored row by row: column 2 of row 3 in a 9-column grid is 3 * 9 + 2 = 29.
    EXPECT_EQ(level.CellIndex(2, 3), 29);
}

TEST(LevelFileReader, ReadsTheThreeByThreeBlocksLevel) {
    LevelDefinition level;
    const auto error = Load(
        "MODE 3\n"
        "SIZE 3/3\n"
        "LIMIT 0/20\n"
        "COLOR LIMIT 5\n"
        "STARS 1000/2000/3000\n"
        "10 12 10\n"
        "15 30(2) 15\n"
        "00 10 00\n",
        level);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(level.target, Target::BLOCKS);
    EXPECT_EQ(level.maxCols, 3);
    EXPECT_EQ(level.maxRows, 3);
    EXPECT_EQ(level.limitType, LIMIT::MOVES);
    EXPECT_EQ(level.Limit, 20);
    EXPECT_EQ(level.colorLimit, 5);
    EXPECT_EQ(level.star1, 1000);
    EXPECT_EQ(level.star2, 2000);
    EXPECT_EQ(level.star3, 3000);
    ASSERT_EQ(level.levelSquaresFile.size(), 9u);
    // Token 30(2): the first digit gives the block kind, here WIREBLOCK, and the number in
    // brackets its stack. Comparing the whole record also shows that the other fields keep their
    // defaults.
    const SquareBlocks cage{.block = SquareTypes::WIREBLOCK, .blockStack = 2};
    EXPECT_EQ(level.levelSquaresFile[level.CellIndex(1, 1)], cage);
    // A first digit of 0 gives NONE, as in the corner token 00, while a 0 as second digit gives no
    // obstacle.
    EXPECT_EQ(level.levelSquaresFile[level.CellIndex(0, 2)].block, SquareTypes::NONE);
    EXPECT_EQ(level.levelSquaresFile[level.CellIndex(1, 0)].obstacle, SquareTypes::BLOCK);
    // Token 12 holds one layer and each of the two 15 tokens holds two: 1 + 2 + 2 = 5.
    EXPECT_EQ(BlockLayers(level), 5);
}

TEST(LevelFileReader, AFileThatLeavesTheLevelShortIsRefusedOnTheLineItEndsOn) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"", "Levels/7:1: the level file is empty"},
        {" \n\t\r\n\n", "Levels/7:1: the level file is empty"},
        {"MODE 0\nLIMIT 0/20\n", "Levels/7:2: the file ends without a SIZE line"},
        {"SIZE 2/2\n10 10\n10 10\nSTARS 1/2/3\n", "Levels/7:4: the file ends without a LIMIT line"},
        {"SIZE 2/3\nLIMIT 0/20\n10 10\n\n10 10\nSTARS 1/2/3\n",
         "Levels/7:5: the grid has 2 of the board's 3 rows"},
        {"SIZE 2/2\nLIMIT 0/20\n", "Levels/7:1: the grid has 0 of the board's 2 rows"},
        {"SIZE 4/3\nLIMIT 0/20\n10 10 10 10\n00 00\n", "Levels/7:4: 2 tokens in a row of a 4-column board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelDefinition level;
        const auto error = Load(c.text, level);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->ToString(), c.error);
    }
}

// The three bytes are the UTF-8 byte order mark. If they stayed in the text, the first line would
// not start with MODE and would be refused as an unknown keyword.
TEST(LevelFileReader, AByteOrderMarkAtTheStartIsNotPartOfTheFirstLine) {
    LevelDefinition level;
    const auto error = Load("\xEF\xBB\xBFMODE 3\nSIZE 1/1\nLIMIT 0/9\n10\n", level);
    ASSERT_FALSE(error) << error->ToString();
    EXPECT_EQ(level.target, Target::BLOCKS);
}

// Loading does not reset the record first. The second text has no MODE, COLOR LIMIT, STARS or BOMB
// MODE line, so those fields must still hold what the first text set, while SIZE replaces 2/3 with
// 5/6.
TEST(LevelFileReader, FieldsWithoutTheirKeywordKeepThePreviousLevelsValues) {
    LevelDefinition level;
    ASSERT_FALSE(LoadCompleted(
        "MODE 4\nSIZE 2/3\nLIMIT 1/90\nCOLOR LIMIT 4\nSTARS 1/2/3\nBOMB MODE 5/2/3/6\n", level));
    // The next level gives only what a level must have, and one goal slot.
    ASSERT_FALSE(LoadCompleted("SIZE 5/6\nLIMIT 1/90\nCOLLECT COUNT 3\n", level));
    EXPECT_EQ(level.target, Target::BOMB);
    EXPECT_EQ(level.maxCols, 5);
    EXPECT_EQ(level.maxRows, 6);
    EXPECT_EQ(level.limitType, LIMIT::TIME);
    EXPECT_EQ(level.Limit, 90);
    EXPECT_EQ(level.colorLimit, 4);
    EXPECT_EQ(level.star3, 3);
    EXPECT_EQ(level.bombsToWinGame, 5);
    EXPECT_EQ(level.bombsActiveAtOnce, 2);
    EXPECT_EQ(level.bombsMinTurnstillExplode, 3);
    EXPECT_EQ(level.bombsMaxTurnstillExplode, 6);
}

// COLOR LIMIT contains LIMIT, and BOMB MODE contains MODE. Each longer keyword comes after the
// shorter one here, so a search anywhere in the line would let it overwrite the limit of 25 or the
// goal of 1.
TEST(LevelFileReader, KeywordsAreTestedAgainstTheStartOfTheLine) {
    LevelDefinition level;
    ASSERT_FALSE(LoadCompleted("SIZE 1/1\nLIMIT 0/25\nCOLOR LIMIT 3\nMODE 1\nBOMB MODE 5/2/3/6\n", level));
    EXPECT_EQ(level.limitType, LIMIT::MOVES);
    EXPECT_EQ(level.Limit, 25);
    EXPECT_EQ(level.colorLimit, 3);
    EXPECT_EQ(level.target, Target::COLLECT);
    EXPECT_EQ(level.bombsToWinGame, 5);
}

// Splitting at "/" leaves empty pieces, which are dropped: "//10/ 20 //30/" gives 10, 20 and 30,
// with blanks trimmed. The keyword is removed wherever it stands, so "1/90/LIMIT" leaves 1 and 90.
// A value beyond those needed, such as the 7 after SIZE 2/2, is ignored, and so is a carriage
// return at the end of a line.
TEST(LevelFileReader, ValuePartsDropEveryKeywordAndEmptyPieces) {
    LevelDefinition level;
    ASSERT_FALSE(Load("STARS  //10/ 20 //30/\nLIMIT 1/90/LIMIT\nSIZE 2/2/7\r\n10 10\n10 10\n", level));
    EXPECT_EQ(level.star1, 10);
    EXPECT_EQ(level.star2, 20);
    EXPECT_EQ(level.star3, 30);
    EXPECT_EQ(level.Limit, 90);
    EXPECT_EQ(level.maxCols, 2);
    EXPECT_EQ(level.maxRows, 2);
}

// The goal decides which array the COLLECT ITEMS numbers go to: collectItems for MODE 1,
// ingrTarget for MODE 2, and neither for MODE 0. MODE therefore has to stand before COLLECT ITEMS
// in these texts.
TEST(LevelFileReader, CollectLinesFillTheGoalSlotsTheGoalUses) {
    struct Case {
        std::string mode;
        std::array<CollectItems, 2> collectItems;
        std::array<Ingredients, 2> ingrTarget;
    };
    const std::vector<Case> cases = {
        {"MODE 1", {CollectItems::Item3, CollectItems::Item5}, {}},
        {"MODE 2", {}, {Ingredients::Ingredient1, Ingredients::Ingredient2}},
        {"MODE 0", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string kinds = c.mode == "MODE 2" ? "1/2" : "3/5";
        LevelDefinition level;
        ASSERT_FALSE(
            LoadCompleted(c.mode + "\nSIZE 1/1\nCOLLECT COUNT 12\nCOLLECT ITEMS " + kinds + "\n", level));
        EXPECT_EQ(level.collectItems, c.collectItems);
        EXPECT_EQ(level.ingrTarget, c.ingrTarget);
        // The counts are stored whatever the goal is. One value fills the first slot and leaves
        // the second at 0.
        EXPECT_EQ(level.ingrCountTarget, (std::array<std::int32_t, 2>{12, 0}));
    }
}

// Each faulty line is placed in an otherwise good text. The raw strings use the delimiter m
// because messages such as the one for 30(a) contain a bracket followed by a quote, which would
// end a plain raw string early. The bad lines hold real control bytes, while the expected messages
// hold the escapes as visible text: byte 0x7f must be shown as the four characters \x7f.
TEST(LevelFileReader, AFaultyLineStopsTheLoadAndNamesItsLine) {
    struct Case {
        std::string badLine;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"MODE three", R"m(malformed number "three" on the MODE line)m"},
        {"MODE 7", "goal 7 is outside 0 to 4"},
        {"LIMIT 0/2x", R"m(malformed number "2x" on the LIMIT line)m"},
        {"LIMIT 90", R"m(LIMIT needs 2 values separated by "/", found 1)m"},
        {"LIMIT 2/90", "limit type 2 is outside 0 to 1"},
        {"COLOR LIMIT 9", "colour count 9 is outside 3 to 6"},
        {"COLOR LIMIT 2", "colour count 2 is outside 3 to 6: with fewer colours the board never settles"},
        {"LIMIT 0/0", "limit 0 must be at least 1 move"},
        {"LIMIT 1/-5", "limit -5 must be at least 1 second"},
        {"BOMB MODE 5/2/0/6", "BOMB MODE countdown 0 must be at least 1 move"},
        {"BOMB MODE 5/2/7/6", "BOMB MODE countdown runs from 7 to 6: the shortest is above the longest"},
        {"MOED 1",
         R"m(unknown keyword "MOED" (the keywords are MODE, SIZE, LIMIT, COLOR LIMIT, STARS, COLLECT COUNT, COLLECT ITEMS and BOMB MODE))m"},
        {"Stars\x01\xff 1/2/3",
         R"m(unknown keyword "Stars\x01\xff" (the keywords are MODE, SIZE, LIMIT, COLOR LIMIT, STARS, COLLECT COUNT, COLLECT ITEMS and BOMB MODE))m"},
        {"10 20 10", R"m(unknown cell code "20": block digit 2 is none of 0 1 3 4 6 7)m"},
        {"10 19 10", R"m(unknown cell code "19": obstacle digit 9 is none of 0 2 5 8)m"},
        {"10 1\t", R"m(token "1" is shorter than two characters)m"},
        {"10 1\x7f 10", R"m(malformed number "\x7f" in token "1\x7f")m"},
        {"STARS 1/2", R"m(STARS needs 3 values separated by "/", found 2)m"},
        {"STARS 1/2/99999999999", R"m(malformed number "99999999999" on the STARS line)m"},
        {"COLLECT COUNT 1/2/3", "COLLECT COUNT has 3 values, but a level has only two goal slots"},
        {"COLLECT ITEMS 1/2/3", "COLLECT ITEMS has 3 values, but a level has only two goal slots"},
        {"COLLECT ITEMS 7", "collect colour 7 is outside 0 to 6"},
        {"BOMB MODE 5/2/3", R"m(BOMB MODE needs 4 values separated by "/", found 3)m"},
        {"SIZE 0/9", "board size 0 is outside 1 to 30"},
        {"SIZE 9/31", "board size 31 is outside 1 to 30"},
        {"10 3 10", R"m(token "3" is shorter than two characters)m"},
        {"10 x0", R"m(malformed number "x" in token "x0")m"},
        {"10 1-", R"m(malformed number "-" in token "1-")m"},
        {"30(a)", R"m(malformed number "a" in token "30(a)")m"},
        {"12[]", R"m(malformed number "" in token "12[]")m"},
        {"30)2(", R"m(malformed number "" in token "30)2(")m"},
        {"10 10 10 10", "4 tokens in a row of a 3-column board"},
        {"10 10 10\n10 10 10", "more grid lines than the board's 3 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        LevelDefinition level;
        // Two grid rows and an empty line come first, so the bad line is line 8.
        const auto error = Load("MODE 1\nSIZE 3/3\nSTARS 5/6/7\n\nCOLOR LIMIT 4\n10 10 10\n10 10 10\n" +
                                    c.badLine + "\nLIMIT 1/99\n",
                                level);
        ASSERT_TRUE(error);
        const int line = c.badLine.find('\n') == std::string::npos ? 8 : 9;
        EXPECT_EQ(error->ToString(), "Levels/7:" + std::to_string(line) + ": " + c.message);
        // What came before stays, nothing after the bad line is read.
        EXPECT_EQ(level.target, Target::COLLECT);
        EXPECT_EQ(level.star1, 5);
        EXPECT_EQ(level.colorLimit, 4);
        // The default of 30 is still there because the LIMIT 1/99 line comes after the fault. The
        // faulty LIMIT lines must not change it either.
        EXPECT_EQ(level.Limit, 30);
        // For SIZE 9/31 the 9 is within range, yet the width stays 3: both sizes have to pass
        // before either is stored.
        EXPECT_EQ(level.maxCols, 3);
    }
}

// A line is checked as a whole before any of it is stored. In "4/5/x" the first two values are
// good, but the stars keep 1 and 2 from the line before.
TEST(LevelFileReader, AFaultyLineAppliesNothingOfItself) {
    LevelDefinition level;
    ASSERT_TRUE(Load("SIZE 3/3\nSTARS 1/2/3\nSTARS 4/5/x\nCOLLECT COUNT 8/9/10\n", level));
    EXPECT_EQ(level.star1, 1);
    EXPECT_EQ(level.star2, 2);

    // The second load reuses the record, so its cells are the ones laid out by SIZE 3/3 above.
    // Token 12 would put an obstacle on index 1; finding that cell still bare shows that the
    // refused row left nothing behind.
    ASSERT_TRUE(Load("10 12 30(x)\n", level));
    EXPECT_EQ(level.levelSquaresFile[1], SquareBlocks{.block = SquareTypes::EMPTY});
}

TEST(LevelFileReader, GridLineBeforeTheSizeLineIsRefused) {
    LevelDefinition level;
    const auto error = Load("MODE 0\n10 10 10\nSIZE 3/3\n", level);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ToString(), "Levels/7:2: grid line before the SIZE line");
    EXPECT_EQ(level.levelSquaresFile, LevelDefinition{}.levelSquaresFile);
}

}  // namespace
}  // namespace tessera
