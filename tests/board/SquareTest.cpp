/*
 * Checks the board's cells: their neighbours, what each kind lets through, how they create and
 * drop pieces, and how their blocks break. Levels are short texts with one code per cell, and most
 * tests act on a single cell and read the result at once. Effects that take time, such as a layer
 * flying off, need Step or RunFor first. Block layers are objects of their own, held in the cell's
 * block list, so tests take a handle to one before the hit that removes it from the cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/Body2D.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

TEST(Square, NeighboursStopAtTheBorderOrClampToTheCellItself) {
    BoardFixture board("SIZE 3/2\n10 00 10\n10 10 10");
    Square& corner = board.cell(2, 0);
    // With false a missing neighbour is null; with true the cell itself comes back, so such a
    // caller must compare the result with the cell to notice the border.
    EXPECT_EQ(corner.GetNeighborRight(false), nullptr);
    EXPECT_EQ(corner.GetNeighborRight(true), &corner);
    EXPECT_EQ(corner.GetNeighborTop(true), &corner);
    EXPECT_EQ(corner.GetNeighborLeft(), &board.cell(1, 0));  // holes are cells too
    Square& middle = board.cell(1, 1);
    const std::vector<Square*> expected = {&board.cell(1, 0), &board.cell(0, 1), &board.cell(2, 1)};
    // The hole at (1, 0) is in the list, so callers that need a usable cell must test for that
    // themselves.
    EXPECT_EQ(middle.GetAllNeghbors(), expected);  // bottom (none), top, left, right
}

TEST(Square, PredicatesFollowTheCellType) {
    BoardFixture board("SIZE 7/2\n00 10 12 30 40 60 70\n10 10 10 10 10 10 10");
    struct Expected {
        bool none, goInto, goOut, destroyable, solidAbove;
    };
    // One row per column of the level. The cage (30) lets a piece in but not out, while the solid
    // (40), undestroyable (60) and thriving (70) blocks let none in. Of those three, 60 alone is
    // not destroyable.
    const Expected expected[] = {{true, false, true, false, false}, {false, true, true, false, false},
                                 {false, true, true, false, false}, {false, true, false, false, false},
                                 {false, false, true, true, true},  {false, false, true, false, true},
                                 {false, false, true, true, true}};
    for (int col = 0; col < 7; ++col) {
        SCOPED_TRACE("column " + std::to_string(col));
        const Square& cell = board.cell(col, 0);
        EXPECT_EQ(cell.IsNone(), expected[col].none);
        EXPECT_EQ(cell.CanGoInto(), expected[col].goInto);
        EXPECT_EQ(cell.CanGoOut(), expected[col].goOut);
        EXPECT_EQ(cell.IsHaveDestroybleObstacle(), expected[col].destroyable);
        // Asked of the cell in row 1, as this predicate is about what stands above a cell and not
        // about the cell's own type.
        EXPECT_EQ(board.cell(col, 1).IsHaveSolidAbove(), expected[col].solidAbove);
    }
}

TEST(Square, GenItemPutsASmallPieceOnTheBoardAboveItsCell) {
    BoardFixture board("SIZE 3/1\n10 18 00");
    Square& cell = board.cell(0, 0);
    Item* placed = cell.GenItem(false);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(cell.item.get(), placed);
    // Cell and piece point at each other; code that moves a piece has to update both sides.
    EXPECT_EQ(placed->square.get(), &cell);
    EXPECT_EQ(placed->gameObject().parent(), board.level().GameField.get());
    EXPECT_FLOAT_EQ(placed->transform().localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(placed->transform().localScale.y, 0.6f);
    const Vector3 cellPosition = cell.transform().position();
    // The piece stands at its cell, shifted by -0.2 in z alone. A refill piece starts 3 units
    // higher, as checked below.
    EXPECT_EQ(placed->transform().position(), cellPosition + Vector3(0.0f, 0.0f, -0.2f));
    EXPECT_FALSE(placed->justCreatedItem);
    EXPECT_EQ(placed->currentType, ItemsTypes::NONE);

    Item* refill = board.cell(1, 0).GenItem(true);
    ASSERT_NE(refill, nullptr);
    EXPECT_TRUE(refill->justCreatedItem);
    // The bomb mark (18) applies to a refill piece as well.
    EXPECT_EQ(refill->currentType, ItemsTypes::BOMB);
    EXPECT_FLOAT_EQ(refill->transform().position().y, board.cell(1, 0).transform().position().y + 3.0f);

    // A hole makes no piece, so callers must expect null.
    EXPECT_EQ(board.cell(2, 0).GenItem(false), nullptr);
}

TEST(Square, FallOutPassesOverHolesAndStopsAboveBlocks) {
    BoardFixture board("SIZE 1/5\nCOLOR LIMIT 4\n10\n00\n00\n10\n40", "1\n.\n.\n.\n.");
    Item* piece = board.piece(0, 0);
    // One call carries the piece all the way: from row 0 over the holes on rows 1 and 2 to row 3,
    // above the solid block on row 4.
    EXPECT_TRUE(board.cell(0, 0).FallOut());
    EXPECT_EQ(board.piece(0, 0), nullptr);
    EXPECT_EQ(board.piece(0, 3), piece);
    EXPECT_EQ(piece->square.get(), &board.cell(0, 3));
    // With nowhere left to go the call returns false and leaves the piece in place, so the result
    // tells whether anything moved.
    EXPECT_FALSE(board.cell(0, 3).FallOut());
    EXPECT_EQ(board.piece(0, 3), piece);
}

TEST(Square, FallOutWaitsWhenTheCellBelowIsTaken) {
    BoardFixture board("SIZE 1/2\nCOLOR LIMIT 4\n10\n10", "1\n2");
    Item* top = board.piece(0, 0);
    EXPECT_FALSE(board.cell(0, 0).FallOut());
    EXPECT_EQ(board.piece(0, 0), top);
}

TEST(Square, ACagedPieceNeitherFallsNorSlidesOutOfItsCage) {
    // The three other cells are open and empty, so nothing but the cage can hold the piece back.
    BoardFixture board("SIZE 2/2\nCOLOR LIMIT 4\n30(2) 10\n10 10", "1 .\n. .");
    Item* caged = board.piece(0, 0);
    EXPECT_FALSE(board.cell(0, 0).FallOut());
    EXPECT_FALSE(caged->GetNearEmptySquares());
    EXPECT_EQ(board.piece(0, 0), caged);
    EXPECT_EQ(caged->square.get(), &board.cell(0, 0));
}

TEST(Square, AWireCageShowsItsCountUntilTheLastHitAndScoresEveryHit) {
    BoardFixture board("SIZE 1/1\n30(3)");
    Square& cell = board.cell(0, 0);
    GameObjectHandle cageObject = cell.block.back();
    // The cage layer carries a Square component of its own, with the hit count and the count
    // label; cell is the board cell that holds the layer.
    Square* cage = &BoardFixture::Require<Square>(cageObject.get());
    ASSERT_NE(cage->stackUI, nullptr);
    const auto picture = [&] { return BoardFixture::Require<SpriteRenderer>(cageObject.get()).sprite; };
    // A frame has to pass before the label and picture are read, here and after the next two hits.
    board.Step();
    EXPECT_TRUE(cage->stackUI->gameObject().activeSelf());
    EXPECT_EQ(picture(), cage->specialSprite);

    cell.DestroyBlock();
    board.Step();
    EXPECT_EQ(cage->stack, 2);
    EXPECT_TRUE(cage->stackUI->gameObject().activeSelf());
    EXPECT_EQ(picture(), cage->specialSprite);

    cell.DestroyBlock();
    board.Step();
    EXPECT_EQ(cage->stack, 1);
    // With one hit left the number disappears and the plain picture returns: counts 3 and 2 show
    // the label, count 1 does not.
    EXPECT_FALSE(cage->stackUI->gameObject().activeSelf());
    EXPECT_EQ(picture(), cage->defaultSprite);
    EXPECT_EQ(cell.type, SquareTypes::WIREBLOCK);

    // The third hit frees the cell. From here the test reads the cell and the score, no longer the
    // cage component.
    cell.DestroyBlock();
    EXPECT_EQ(cell.type, SquareTypes::EMPTY);
    EXPECT_TRUE(cell.block.empty());
    EXPECT_EQ(LevelManager::Score, 3 * board.level().scoreForWireBlock);
}

TEST(Square, ABrokenCageOverALayerLeavesABlockCell) {
    // A cage that needs one hit, over a layer: the hit takes the cage alone and the layer below
    // stays for a further hit.
    BoardFixture board("SIZE 1/1\n32(1)");
    Square& cell = board.cell(0, 0);
    cell.DestroyBlock();
    EXPECT_EQ(cell.type, SquareTypes::BLOCK);
    EXPECT_EQ(cell.block.size(), 1u);
}

TEST(Square, ADoubleBlockTakesTwoHitsAndCountsDownTheBlocksGoal) {
    BoardFixture board("SIZE 1/1\n15");
    board.level().TargetBlocks(2);
    Square& cell = board.cell(0, 0);
    // Taken before the hit, because the hit removes this layer from cell.block while its object
    // lives on for a while.
    GameObjectHandle top = cell.block.back();
    cell.DestroyBlock();
    EXPECT_EQ(cell.type, SquareTypes::BLOCK);
    // The goal counts layers, not cells: this one cell takes it from 2 to 1 and then to 0.
    EXPECT_EQ(board.level().TargetBlocks(), 1);
    EXPECT_FALSE(BoardFixture::Require<SpriteRenderer>(top.get()).enabled());
    EXPECT_EQ(top->GetComponent<Body2D>(), nullptr);  // block layers fade, they do not fly
    EXPECT_TRUE(board.audio().clips.empty());
    cell.DestroyBlock();
    EXPECT_EQ(cell.type, SquareTypes::EMPTY);
    EXPECT_EQ(board.level().TargetBlocks(), 0);
    EXPECT_EQ(LevelManager::Score, 2 * board.level().scoreForBlock);
    board.RunFor(1.6f);
    EXPECT_FALSE(top);
}

// A hit on an ordinary cell also breaks the solid blocks beside it. A hit on a solid block breaks
// just that block, or one hit would run through a whole wall; a hit on an undestroyable block
// changes nothing.
TEST(Square, AHitBreaksSolidNeighboursButASolidBlockPassesNoHitOn) {
    using T = SquareTypes;
    struct Case {
        const char* name;
        const char* level;
        int col, row;
        std::vector<SquareTypes> after;  // row-major
        int brokenBlocks;
    };
    const Case cases[] = {
        {"a piece next to two solid and one undestroyable block",
         "SIZE 3/2\n40 10 40\n10 60 10",
         1,
         0,
         {T::EMPTY, T::EMPTY, T::EMPTY, T::EMPTY, T::UNDESTROYABLE, T::EMPTY},
         2},
        {"a line clear over a solid block between solid and thriving ones",
         "SIZE 3/1\n40 40 70",
         1,
         0,
         {T::SOLIDBLOCK, T::EMPTY, T::THRIVING},
         1},
        {"an undestroyable block", "SIZE 2/1\n60 40", 0, 0, {T::UNDESTROYABLE, T::SOLIDBLOCK}, 0},
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(hit.name);
        // Score is static, yet the expected values start from 0 for each case, so this relies on a
        // new fixture resetting it.
        BoardFixture board(hit.level);
        board.cell(hit.col, hit.row).DestroyBlock();
        std::vector<SquareTypes> after;
        // The array is read row by row, matching the layout of after: in the first case index 4 is
        // column 1, row 1, the undestroyable block.
        for (const Ref<Square>& cell : board.level().squaresArray) after.push_back(cell->type);
        EXPECT_EQ(after, hit.after);
        EXPECT_EQ(LevelManager::Score, hit.brokenBlocks * board.level().scoreForSolidBlock);
    }
}

TEST(Square, ABrokenThrivingBlockStopsTheSpreadOfThisMove) {
    BoardFixture board("SIZE 1/1\n70");
    EXPECT_FALSE(board.level().thrivingBlockDestroyed);
    board.cell(0, 0).DestroyBlock();
    EXPECT_TRUE(board.level().thrivingBlockDestroyed);
    EXPECT_EQ(LevelManager::Score, board.level().scoreForThrivingBlock);
}

TEST(Square, ABrokenSolidBlockFliesOffAboveThePiecesAndGoesAfterASecondAndAHalf) {
    BoardFixture board("SIZE 1/1\n40");
    // The height is noted before the hit, while the layer still rests in its cell.
    GameObjectHandle layer = board.cell(0, 0).block.back();
    const float startY = layer->transform().position().y;
    board.cell(0, 0).DestroyBlock();
    EXPECT_EQ(BoardFixture::Require<SpriteRenderer>(layer.get()).sortingOrder, 4);
    EXPECT_EQ(BoardFixture::Require<Animator>(layer.get()).currentClip(), "BrickRotate");
    ASSERT_NE(layer->GetComponent<Body2D>(), nullptr);
    EXPECT_EQ(board.audio().clips, std::vector<std::string>{"block_destroy"});
    board.RunFor(0.1f);
    EXPECT_GT(layer->transform().position().y, startY);
    // 0.1 + 1.3 = 1.4 s after the hit the layer is still there, and at 1.6 s it is gone, which
    // brackets the 1.5 s lifetime without depending on an exact frame.
    board.RunFor(1.3f);
    EXPECT_TRUE(layer);
    board.RunFor(0.2f);
    EXPECT_FALSE(layer);
}

TEST(Square, BottomCellsOfIngredientLevelsShowTheExitArrow) {
    // Returns null when the cell has no arrow, which is how the checks below see its absence.
    const auto arrowUnder = [](BoardFixture& board, int col, int row) {
        return board.cell(col, row).gameObject().Find("arrow_ingredients");
    };
    BoardFixture ingredients("MODE 2\nSIZE 2/2\nCOLLECT COUNT 2\nCOLLECT ITEMS 1\n10 10\n10 10");
    GameObject* arrow = arrowUnder(ingredients, 1, 1);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->transform().localPosition.y, -0.8f);
    EXPECT_NE(arrowUnder(ingredients, 0, 1), nullptr);
    // The arrow marks the bottom row alone; the cell above it in the same column has none.
    EXPECT_EQ(arrowUnder(ingredients, 0, 0), nullptr);

    // The same grid in mode 0 has no arrow, so the mode decides and not the position alone.
    BoardFixture score("MODE 0\nSIZE 2/2\n10 10\n10 10");
    EXPECT_EQ(arrowUnder(score, 1, 1), nullptr);
}

}  // namespace
}  // namespace tessera
