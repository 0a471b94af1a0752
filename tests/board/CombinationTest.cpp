/*
 * Drags one piece onto its right-hand neighbour, at least one of them special, and checks which
 * cells the pair empties or converts. The tests build a BoardFixture, call Drag and then
 * RunUntilMoveCounted, and look at the cells at that moment, before the cascade can refill them.
 * RunUntilInputFree afterwards lets the board settle. Because the starting pattern holds no line,
 * the cells emptied come from the pair itself and not from an ordinary match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ItemKinds.h"
#include "tests/board/SwapSupport.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::Cells;
using testing::Drag;
using testing::kDragRight;
using testing::LineFreeBoard;
using testing::OpenLevelText;
using testing::PieceAt;
using testing::RunUntilInputFree;
using testing::RunUntilMoveCounted;

// On the line-free boards colour c sits where (row + 2 col) % 5 == c; colour 2 on the
// 5 x 5 board: (1, 0), (3, 1), (0, 2), (2, 3) and (4, 4).

struct ClearCase {
    std::string name;
    int size;
    // Pieces written over the line-free pattern, each as column, row and text. What is not
    // replaced keeps its pattern colour, so with only (0, 0) replaced the partner at (1, 0) is a
    // plain piece of colour 2.
    Cells replaced;
    // The drag starts here and goes right, so after the swap the dragged piece stands at col + 1
    // and its partner at col. The masks are drawn for those new places: a striped piece dragged
    // from (1, 2) onto a package leaves the package at (1, 2), which gives columns 0 to 2 and rows
    // 1 to 3.
    int col;
    int row;
    // One text per row: 'x' for a cell the combination empties at once, '.' for a kept one.
    std::vector<std::string> cleared;
};

TEST(Combination, EachClearingPairEmptiesExactlyItsCellsAsTheSwapStands) {
    const std::vector<ClearCase> cases = {
        {"colour bomb dragged onto a plain piece",
         5,
         {{{0, 0}, "*"}},
         0,
         0,
         {"xx...", "...x.", "x....", "..x..", "....x"}},
        {"plain piece dragged onto a colour bomb",
         5,
         {{{1, 0}, "*"}},
         0,
         0,
         {"xx...", "..x..", "....x", ".x...", "...x."}},
        {"colour bomb and timed bomb",
         5,
         {{{0, 0}, "*"}, {{1, 0}, "2b5"}},
         0,
         0,
         {"xx...", "...x.", "x....", "..x..", "....x"}},
        {"striped and striped: row and column of the dragged piece",
         5,
         {{{1, 2}, "0h"}, {{2, 2}, "1v"}},
         1,
         2,
         {"..x..", "..x..", "xxxxx", "..x..", "..x.."}},
        {"striped dragged onto a package: stripes fire around it, the colour bomb stays, the timed bomb "
         "goes with the blast",
         5,
         {{{1, 2}, "0h"}, {{2, 2}, "1p"}, {{0, 3}, "*"}, {{2, 3}, "2b5"}},
         1,
         2,
         {"xxx..", "xxxxx", "xxxxx", ".xxxx", "xxx.."}},
        {"package dragged onto a striped piece",
         5,
         {{{1, 2}, "1p"}, {{2, 2}, "0h"}, {{1, 3}, "*"}},
         1,
         2,
         {".xxx.", "xxxxx", "xxxxx", "x.xxx", ".xxx."}},
        {"package and package: two cells around the partner, colour bomb and ingredient stay",
         7,
         {{{3, 3}, "0p"}, {{4, 3}, "1p"}, {{1, 1}, "*"}, {{5, 5}, "i1"}},
         3,
         3,
         {".......", "..xxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxx..", "......."}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(OpenLevelText(c.size, c.size, 5), LineFreeBoard(c.size, c.size, c.replaced));
        Drag(board, c.col, c.row, kDragRight);
        ASSERT_TRUE(RunUntilMoveCounted(board));
        for (int row = 0; row < c.size; ++row) {
            for (int col = 0; col < c.size; ++col) {
                // The mask is indexed row first, while piece() takes the column first.
                const bool cleared =
                    c.cleared[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == 'x';
                EXPECT_EQ(board.piece(col, row) == nullptr, cleared) << "cell " << col << "," << row;
            }
        }
        EXPECT_EQ(board.level().Limit, 29);
        EXPECT_TRUE(RunUntilInputFree(board));
    }
}

struct ConvertCase {
    std::string name;
    std::string partner;
    bool (*earned)(ItemsTypes);
};

bool IsPackage(ItemsTypes type) { return type == ItemsTypes::PACKAGE; }

TEST(Combination, AColourBombWithAStripedPieceOrAPackageConvertsItsColourExceptTimedBombs) {
    const std::vector<ConvertCase> cases = {
        {"striped", "2h", IsStriped},
        {"package", "2p", IsPackage},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture board(OpenLevelText(5, 5, 5),
                           LineFreeBoard(5, 5, {{{0, 0}, "*"}, {{1, 0}, c.partner}, {{4, 4}, "2b5"}}));
        // These are the cells of colour 2 apart from the timed bomb at (4, 4). The references are
        // taken before the drag because they follow the pieces, not the cells: the swap moves the
        // partner from (1, 0) to (0, 0).
        const std::vector<Ref<Item>> colour = {&PieceAt(board, 1, 0), &PieceAt(board, 3, 1),
                                               &PieceAt(board, 0, 2), &PieceAt(board, 2, 3)};
        const Ref<Item> bomb = &PieceAt(board, 4, 4);
        const Ref<Item> colourBomb = &PieceAt(board, 0, 0);
        Drag(board, 0, 0, kDragRight);
        ASSERT_TRUE(RunUntilMoveCounted(board));
        EXPECT_FALSE(colourBomb);
        for (const Ref<Item>& piece : colour) {
            ASSERT_TRUE(piece);
            EXPECT_FALSE(piece->destroying);
            // A piece that has appeared changes at once; one still appearing changes next.
            EXPECT_TRUE(c.earned(piece->currentType) || c.earned(piece->NextType()))
                << piece->square->col << "," << piece->square->row;
        }
        EXPECT_EQ(bomb->NextType(), ItemsTypes::NONE);

        // Once input is free no change may still be pending, so currentType alone has to show the
        // new type. The converted pieces must also have outlived the settling.
        ASSERT_TRUE(RunUntilInputFree(board));
        for (const Ref<Item>& piece : colour) {
            ASSERT_TRUE(piece);
            EXPECT_TRUE(c.earned(piece->currentType));
        }
        EXPECT_EQ(bomb->currentType, ItemsTypes::BOMB);
    }
}

// Returns the columns without a single piece in ascending order, so the result can be compared
// directly with a literal list.
std::vector<int> EmptyColumns(BoardFixture& board) {
    std::vector<int> empty;
    for (int col = 0; col < board.level().maxCols; ++col) {
        bool none = true;
        for (int row = 0; row < board.level().maxRows; ++row) none = none && board.piece(col, row) == nullptr;
        if (none) empty.push_back(col);
    }
    return empty;
}

TEST(Combination, TwoColourBombsSweepOutwardsFromTheDraggedBombsNewColumn) {
    BoardFixture board(OpenLevelText(5, 5, 5), LineFreeBoard(5, 5, {{{1, 2}, "*"}, {{2, 2}, "*"}}));
    LevelManager& level = board.level();
    Drag(board, 1, 2, kDragRight);
    ASSERT_TRUE(RunUntilMoveCounted(board));
    EXPECT_EQ(EmptyColumns(board), (std::vector<int>{1, 2}));
    // Just over one 0.3 second interval. The dragged bomb now stands in column 2, so columns 2 and
    // 1 went at once, and 3 and 0 go now. The left side is finished, but column 4 keeps input
    // blocked for one more interval.
    board.RunFor(0.31f);
    EXPECT_EQ(EmptyColumns(board), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(level.DragBlocked());
    board.RunFor(0.3f);
    EXPECT_EQ(EmptyColumns(board), (std::vector<int>{0, 1, 2, 3, 4}));
    // The longer sweep hands over to the cascade, which refills the board.
    ASSERT_TRUE(RunUntilInputFree(board));
    EXPECT_TRUE(EmptyColumns(board).empty());
    // The clearing cases expect the same 29 before their cascade, so the refill must not cost a
    // further move.
    EXPECT_EQ(level.Limit, 29);
}

}  // namespace
}  // namespace tessera
