#include <gtest/gtest.h>

#include <string>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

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

}  // namespace
}  // namespace tessera
