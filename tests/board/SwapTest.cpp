/*
 * Checks what becomes of a swap after a drag has begun it: it rolls back, stands as a counted
 * move, or stands for free under a boost. Each test builds a five by five board without lines,
 * replaces a few cells, calls Drag and steps the fixture to the moment it wants to inspect.
 * RunUntilMoveCounted stops while the cascade is still under way, so marks and the last dragged
 * and switched pieces can be read. RunUntilInputFree stops once the level takes drags again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "meta/shops/BoostIcon.h"
#include "tests/board/SwapSupport.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::Cells;
using testing::Drag;
using testing::OpenLevelText;
using testing::PieceAt;
using testing::RunUntilInputFree;
using testing::RunUntilMoveCounted;

// The delta runs from pointer back to press point, so a drag to the right has x = -0.6, while a
// drag down to the next higher row has y = +0.6.
constexpr Vector3 kRight = testing::kDragRight;
constexpr Vector3 kDown = testing::kDragDown;

const std::string kLevel = OpenLevelText(5, 5, 5);

std::string Board(const Cells& replaced) { return testing::LineFreeBoard(5, 5, replaced); }

// (2, 1) dragged down lines up colour 0 on row 2: columns 0 to 2.
const Cells kLineOfThree = {{{0, 2}, "0"}, {{1, 2}, "0"}};

// Without a line, a striped piece or a package beside a plain piece rolls back just as two plain
// pieces do, and so does a colour bomb beside an ingredient.
TEST(Swap, ASwapWithoutALineRollsBackWithTheWrongMoveSound) {
    const std::vector<std::pair<std::string, Cells>> cases = {
        {"two plain pieces", {}},
        {"striped and plain", {{{0, 0}, "0h"}}},
        {"package and plain", {{{0, 0}, "0p"}}},
        {"ingredient and colour bomb", {{{0, 0}, "i1"}, {{1, 0}, "*"}}},
    };
    for (const auto& [name, replaced] : cases) {
        SCOPED_TRACE(name);
        BoardFixture board(kLevel, Board(replaced));
        const std::string before = board.Dump();
        Item& piece = PieceAt(board, 0, 0);
        Item& partner = PieceAt(board, 1, 0);
        const Vector3 pieceHome = piece.transform().position();
        const Vector3 partnerHome = partner.transform().position();

        Drag(board, 0, 0, kRight);
        EXPECT_TRUE(board.level().DragBlocked());
        board.RunFor(0.5f);

        EXPECT_EQ(board.Dump(), before);
        EXPECT_LT(Vector3::Distance(piece.transform().position(), pieceHome), 1e-4f);
        EXPECT_LT(Vector3::Distance(partner.transform().position(), partnerHome), 1e-4f);
        EXPECT_EQ(piece.square.get(), &board.cell(0, 0));
        EXPECT_EQ(board.level().Limit, 30);
        EXPECT_EQ(board.level().moveID, 0);
        EXPECT_FALSE(board.level().DragBlocked());
        EXPECT_FALSE(piece.dragThis);
        EXPECT_EQ(std::count(board.audio().clips.begin(), board.audio().clips.end(), "wrongMatch"), 1);
    }
}

TEST(Swap, AStandingSwapCountsAMoveAndStartsTheCascade) {
    BoardFixture board(kLevel, Board(kLineOfThree));
    LevelManager& level = board.level();
    Item& piece = PieceAt(board, 2, 1);
    Item& partner = PieceAt(board, 2, 2);
    Drag(board, 2, 1, kDown);
    // Stops as soon as moveID reaches 1, while both pieces still sit in their new squares; running
    // on until input is free would let the cascade clear the line first.
    ASSERT_TRUE(RunUntilMoveCounted(board));

    EXPECT_EQ(level.Limit, 29);
    EXPECT_EQ(piece.square.get(), &board.cell(2, 2));
    EXPECT_EQ(partner.square.get(), &board.cell(2, 1));
    EXPECT_EQ(level.lastDraggedItem.get(), &piece);
    EXPECT_EQ(level.lastSwitchedItem.get(), &partner);
    EXPECT_TRUE(level.DragBlocked());

    ASSERT_TRUE(RunUntilInputFree(board));
    EXPECT_GE(LevelManager::Score, 3 * level.scoreForItem);
    EXPECT_EQ(level.Limit, 29);
    EXPECT_EQ(board.Dump().find('.'), std::string::npos) << board.Dump();
    EXPECT_TRUE(level.GetMatches().empty());
}

struct MarkCase {
    std::string name;
    Cells replaced;
    std::pair<int, int> dragged;
    Vector3 delta;
    // True when the partner, moving the opposite way, completes the line; the level then reports
    // it as last dragged and the held piece as last switched.
    bool partnerMadeIt;
    ItemsTypes earned;
};

TEST(Swap, LongLinesMarkTheirMakerAndTheCascadeMakesTheSpecialPiece) {
    // Cells (2, 1) and (4, 2) hold colour 0 without being replaced. In the first case the piece
    // from (1, 2) lands on (2, 2) and fills column 2 from row 0 to row 3. In the third, the "1" at
    // (4, 2) ends the row at four; the last case leaves that cell alone and gets five.
    const std::vector<MarkCase> cases = {
        {"four in a column by a horizontal swipe",
         {{{2, 0}, "0"}, {{2, 3}, "0"}, {{1, 2}, "0"}},
         {1, 2},
         kRight,
         false,
         ItemsTypes::HORIZONTAL_STRIPPED},
        {"four in a column made by the partner",
         {{{2, 0}, "0"}, {{2, 3}, "0"}, {{3, 2}, "0"}},
         {2, 2},
         kRight,
         true,
         ItemsTypes::HORIZONTAL_STRIPPED},
        {"four in a row by a vertical swipe",
         {{{0, 2}, "0"}, {{1, 2}, "0"}, {{3, 2}, "0"}, {{4, 2}, "1"}},
         {2, 1},
         kDown,
         false,
         ItemsTypes::VERTICAL_STRIPPED},
        {"five in a row",
         {{{0, 2}, "0"}, {{1, 2}, "0"}, {{3, 2}, "0"}},
         {2, 1},
         kDown,
         false,
         ItemsTypes::MEGABOMB},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(kLevel, Board(c.replaced));
        LevelManager& level = board.level();
        Item& piece = PieceAt(board, c.dragged.first, c.dragged.second);
        Drag(board, c.dragged.first, c.dragged.second, c.delta);
        // The exchange has begun: the dragged piece's cell points at its partner.
        Item* partner = board.piece(c.dragged.first, c.dragged.second);
        ASSERT_NE(partner, nullptr);
        ASSERT_TRUE(RunUntilMoveCounted(board));

        Item& maker = c.partnerMadeIt ? *partner : piece;
        Item& other = c.partnerMadeIt ? piece : *partner;
        // Read before the cascade runs on: here the maker only carries the mark, while afterwards
        // the board holds the special piece itself.
        EXPECT_EQ(maker.NextType(), c.earned);
        EXPECT_EQ(other.NextType(), ItemsTypes::NONE);
        EXPECT_EQ(level.lastDraggedItem.get(), &maker);
        EXPECT_EQ(level.lastSwitchedItem.get(), &other);

        ASSERT_TRUE(RunUntilInputFree(board));
        EXPECT_EQ(level.GetAllExtaItems().size(), 1u) << board.Dump();
        for (const Item* special : level.GetAllExtaItems()) EXPECT_EQ(special->currentType, c.earned);
    }
}

TEST(Swap, TwoTimedBombsStandAndCostAMoveWithoutDestroyingAnything) {
    BoardFixture board(kLevel, Board({{{0, 0}, "0b5"}, {{1, 0}, "2b5"}}));
    Drag(board, 0, 0, kRight);
    ASSERT_TRUE(RunUntilInputFree(board));
    EXPECT_EQ(board.level().Limit, 29);
    EXPECT_EQ(LevelManager::Score, 0);
    EXPECT_EQ(board.Dump(), Board({{{0, 0}, "2b4"}, {{1, 0}, "0b4"}}));
}

TEST(Swap, TimedBombsCountDownAQuarterSecondAfterAStandingMove) {
    BoardFixture board(kLevel, Board({{{0, 2}, "0"}, {{1, 2}, "0"}, {{4, 4}, "2b3"}, {{0, 4}, "4b3"}}));
    Item& counting = PieceAt(board, 4, 4);
    Item& caught = PieceAt(board, 0, 4);
    // As a line clear leaves a bomb it caught this move.
    caught.canStack = false;
    Drag(board, 2, 1, kDown);
    // The countdown follows the exchange by 0.25 s, so it falls at about 0.45 s: the counter still
    // reads 3 at 0.4 s and reads 2 at 0.5 s.
    board.RunFor(0.4f);  // the exchange takes 0.2 s
    EXPECT_EQ(counting.stack, 3);
    board.RunFor(0.1f);
    EXPECT_EQ(counting.stack, 2);
    // A bomb whose canStack is off sits out this one countdown and gets the flag back in the same
    // step.
    EXPECT_EQ(caught.stack, 3);
    EXPECT_TRUE(caught.canStack);

    // A rolled-back swap is no move: nothing counts down.
    ASSERT_TRUE(RunUntilInputFree(board));
    board.Load(Board({{{4, 4}, "2b3"}}));
    Drag(board, 0, 0, kRight);
    board.RunFor(1.0f);
    EXPECT_EQ(PieceAt(board, 4, 4).stack, 3);
}

TEST(Swap, TheHandBoostLetsASwapWithoutALineStandForFree) {
    BoardFixture board(kLevel, Board({{{4, 4}, "2b3"}}));
    LevelManager& level = board.level();
    auto& hand = board.world().CreateGameObject("boost")->AddComponent<BoostIcon>();
    hand.type = BoostType::Hand;
    level.ActivatedBoost(&hand);
    Drag(board, 0, 0, kRight);
    ASSERT_TRUE(RunUntilInputFree(board));
    // The swap uses up the boost. Limit and moveID stay put and the bomb keeps its 3, so the
    // exchange stands without being a move.
    EXPECT_EQ(level.ActivatedBoost(), nullptr);
    EXPECT_EQ(level.Limit, 30);
    EXPECT_EQ(level.moveID, 0);
    EXPECT_EQ(board.Dump(), Board({{{0, 0}, "2"}, {{1, 0}, "0"}, {{4, 4}, "2b3"}}));
}

TEST(Swap, NoSecondDragStartsWhileAMoveResolves) {
    BoardFixture board(kLevel, Board(kLineOfThree));
    LevelManager& level = board.level();
    Drag(board, 2, 1, kDown);
    // At 0.3 s the exchange is over but the line is still resolving, so the second drag meets a
    // blocked level and SwitchDirection lets the piece go.
    board.RunFor(0.3f);
    ASSERT_TRUE(level.DragBlocked());

    Item& second = PieceAt(board, 4, 0);
    Drag(board, 4, 0, {0.6f, 0.0f, 0.0f});
    EXPECT_FALSE(second.dragThis);
    EXPECT_EQ(board.piece(4, 0), &second);
    EXPECT_EQ(second.square.get(), &board.cell(4, 0));

    ASSERT_TRUE(RunUntilInputFree(board));
    EXPECT_EQ(level.Limit, 29);
    EXPECT_EQ(level.moveID, 1);
    EXPECT_EQ(board.piece(4, 0), &second);
}

}  // namespace
}  // namespace tessera
