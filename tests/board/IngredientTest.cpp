#include <gtest/gtest.h>

#include <string>

#include "board/BoardDump.h"
#include "board/Item.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::LineFreeColor;
using testing::PatternDump;
using testing::PieceAt;

// Column 1 ends in a hole, so its lowest open cell is on row 2. Its ingredient starts on
// row 0 above two empty cells; column 3's ingredient rests on row 1 above a piece.
TEST(Ingredient, IsCollectedWhenItReachesTheLowestOpenCellOfItsColumn) {
    BoardFixture board(
        testing::LevelText(5, 4, 5, {"10 10 10 10 10", "10 10 10 10 10", "10 10 10 10 10", "10 00 10 10 10"}),
        PatternDump(5, 4, [](int col, int row) {
            if (col == 1 && row == 0) return std::string("i1");
            if (col == 3 && row == 1) return std::string("i2");
            if (col == 1) return std::string(".");
            return LineFreeColor(col, row);
        }));
    LevelManager& level = board.level();
    const GameObjectHandle falling = PieceAt(board, 1, 0).gameObject().handle();
    Item& resting = PieceAt(board, 3, 1);

    level.DragBlocked(true);
    level.FallingDown();
    ASSERT_TRUE(board.RunUntil([&] { return !level.DragBlocked(); }, 30.0f));
    EXPECT_FALSE(falling) << "the ingredient that fell to row 2 was collected";
    EXPECT_EQ(level.GetSquare(3, 1)->item.get(), &resting);
}

// The level asks for one ingredient; the one on the board sits on top of an empty column.
TEST(IngredientLevel, IsWonWhenItsIngredientReachesTheBottomAndIsCollected) {
    std::string text =
        "MODE 2\nSIZE 5/5\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 10/20/30\nCOLLECT COUNT 1/0\n"
        "COLLECT ITEMS 1/0\n";
    for (int row = 0; row < 5; ++row) text += "10 10 10 10 10\n";
    GameFixture game;
    ASSERT_TRUE(game.StartLevel(1, text));
    LevelManager& level = game.controller();
    ASSERT_FALSE(BoardDump::Load(level, PatternDump(5, 5, [](int col, int row) {
                                     if (col == 2) return std::string(row == 0 ? "i1" : ".");
                                     return LineFreeColor(col, row);
                                 })));
    const GameObjectHandle ingredient = level.GetSquare(2, 0)->item->gameObject().handle();

    level.DragBlocked(true);  // as a move's cascade
    level.FallingDown();
    ASSERT_TRUE(game.world.RunUntil([&] { return !ingredient; }, 20.0f, GameFixture::kFrameSeconds));
    EXPECT_EQ(level.ingrCountTarget[0], 0);
    EXPECT_TRUE(game.RunUntil(GameState::Win, 60.0f));
}

}  // namespace
}  // namespace tessera
