/*
 * Checks the text form of the pieces on a board, written by Dump and read by Load. Most tests fill
 * a 4 x 3 board from a known dump, load or wait, and compare the new dump with the expected text.
 * Load returns an empty optional when it succeeds and otherwise a fault with line and column, both
 * counted from 1. A refused text must leave the pieces as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SpriteRenderer.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

// The middle row has a wire cage at column 1 and a solid block at column 2, and the last row has a
// hole at column 2. The block and the hole take no piece, which leaves ten places.
constexpr const char* kLevel =
    "MODE 0\n"
    "SIZE 4/3\n"
    "COLOR LIMIT 5\n"
    "10 10 10 10\n"
    "10 30(2) 40 10\n"
    "10 10 00 10\n";

// The two "." tokens stand on the solid block and the hole. A bomb is written as colour, "b" and
// countdown, so 4b12 has a stack of 12, and 0b0 is a bomb already at zero.
constexpr const char* kEveryToken =
    "0 1h 2v 3p\n"
    "* i1 . 4b12\n"
    "i2 0b0 . 4\n";

TEST(BoardDump, EveryKindOfPieceSurvivesARoundTripAndThePieceStart) {
    BoardFixture board(kLevel, kEveryToken);
    EXPECT_EQ(board.Dump(), kEveryToken);
    // The first dump is taken at once, the second after the pieces have had time to start;
    // starting must not change what is written.
    board.RunFor(0.5f);
    EXPECT_EQ(board.Dump(), kEveryToken);

    const Item* striped = board.piece(1, 0);
    ASSERT_NE(striped, nullptr);
    EXPECT_EQ(striped->currentType, ItemsTypes::HORIZONTAL_STRIPPED);
    EXPECT_EQ(striped->debugType, ItemsTypes::HORIZONTAL_STRIPPED);
    EXPECT_EQ(striped->color(), 1);
    EXPECT_FALSE(striped->falling);
    const Vector3 offCell = striped->transform().position() - board.cell(1, 0).transform().position();
    EXPECT_NEAR(offCell.x, 0.0f, 1e-5f);
    EXPECT_NEAR(offCell.y, 0.0f, 1e-5f);
    EXPECT_NEAR(offCell.z, -0.2f, 1e-5f);
    EXPECT_EQ(BoardFixture::Require<SpriteRenderer>(&striped->gameObject()).sprite,
              striped->stripedItems.at(1).horizontal);
    EXPECT_EQ(board.piece(0, 1)->color(), Item::kColorBomb);
    EXPECT_EQ(board.piece(1, 1)->color(), Item::kIngredientBase + 1);
    EXPECT_EQ(board.piece(3, 1)->stack, 12);
    EXPECT_EQ(board.level().currentBombsActive, 2);
}

TEST(BoardDump, LoadingReplacesTheOldPiecesAtOnce) {
    BoardFixture board(kLevel, kEveryToken);
    GameObjectHandle old = board.piece(0, 0)->gameObject().handle();
    board.Load("4 4 4 4\n4 4 . 4\n4 4 . 4\n");
    EXPECT_FALSE(old);
    EXPECT_EQ(board.Dump(), "4 4 4 4\n4 4 . 4\n4 4 . 4\n");
    // Twelve cells less the two "." make ten. Counting by tag also finds old pieces that are no
    // longer on a cell.
    EXPECT_EQ(board.world().FindGameObjectsWithTag("Item").size(), 10u);
}

TEST(BoardDump, ExtraSpacesBlankLinesAndCarriageReturnsAreAccepted) {
    BoardFixture board(kLevel);
    // An empty optional means success. The text mixes a leading blank line, double spaces, a
    // carriage return and a missing last line break, and still dumps in the regular form.
    ASSERT_FALSE(BoardDump::Load(board.level(), "\n  0  1 2 3\r\n\n0 1 . 3\n0 1 . 3"));
    EXPECT_EQ(board.Dump(), "0 1 2 3\n0 1 . 3\n0 1 . 3\n");
}

TEST(BoardDump, AFaultyDumpIsRefusedWithItsPlaceAndLeavesTheBoardAsItWas) {
    struct Case {
        const char* dump;
        int line, column;
        const char* fragment;
    };
    // A fault in a token points at its first character: "1x" starts at column 3. For a short row
    // it points just past the end, so "0 1 ." with five characters gives column 6, and for a
    // missing row at the start of the next line. A countdown too large for a 32-bit integer is
    // refused like a missing one.
    const Case cases[] = {
        {"0 1 2 3\n0 1x . 3\n0 1 . 3\n", 2, 3, "unknown piece token \"1x\""},
        {"0 1 2 3\n0 1 . 3\n0 1 . 3 4\n", 3, 9, "only 4 columns"},
        {"0 1 2 3\n0 1 .\n0 1 . 3\n", 2, 6, "row 1 has 3 cells"},
        {"0 1 2 3\n0 1 . 3\n0 1 . 3\n0 0 0 0\n", 4, 1, "only 3 rows"},
        {"0 1 2 3\n0 1 . 3\n", 3, 1, "the dump has 2 rows"},
        {"0 1 2 3\n0 1 2 3\n0 1 . 3\n", 2, 5, "cell (2, 1) is SOLIDBLOCK"},
        {"0 1 2 3\n0 1 . 3\n0 1 i1 3\n", 3, 5, "cell (2, 2) is NONE"},
        {"0 1 2 3\n0 1 . 5\n0 1 . 3\n", 2, 7, "colour 5 is not in play"},
        {"0 1 2 3\n0 1 . 3b\n0 1 . 3\n", 2, 7, "needs a countdown"},
        {"0 1 2 3\n0 1 . 3b99999999999\n0 1 . 3\n", 2, 7, "needs a countdown"},
        {"0 1 2 3\n0 1 . i3\n0 1 . 3\n", 2, 7, "unknown piece token"},
    };
    // One board serves all the cases, so a faulty text that changed a piece would show in the dump
    // check of its own case.
    BoardFixture board(kLevel, kEveryToken);
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.dump);
        const auto fault = BoardDump::Load(board.level(), bad.dump);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->line, bad.line);
        EXPECT_EQ(fault->column, bad.column);
        EXPECT_NE(fault->ToString().find(bad.fragment), std::string::npos) << fault->ToString();
        EXPECT_EQ(board.Dump(), kEveryToken);
    }
}

TEST(BoardDump, AWireCageHoldsAPieceLikeAnyOpenCell) {
    BoardFixture board(kLevel, kEveryToken);
    ASSERT_FALSE(BoardDump::Load(board.level(), "0 0 0 0\n0 3 . 0\n0 0 . 0\n"));
    EXPECT_EQ(board.piece(1, 1)->color(), 3);
}

}  // namespace
}  // namespace tessera
