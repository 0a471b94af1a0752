/*
 * Checks how a board is filled and how random pieces are drawn from it. GenerateNewItems(true)
 * makes pieces that fall in from the top, so a solid block shuts off its column, while
 * GenerateNewItems(false) also fills the cells beneath the block. The draw is tested on a fixed
 * dump whose eligible pieces are known.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::LevelText;
using testing::PieceAt;

// A solid block on top of column 1 and a timed-bomb mark on (2, 2); no pieces yet.
std::string SolidAndBombLevel() { return LevelText(3, 3, 4, {"10 40 10", "10 10 10", "10 10 18"}); }

TEST(Refill, ColumnsUnderASolidBlockGetNoFallingPieces) {
    BoardFixture board(SolidAndBombLevel());
    board.level().GenerateNewItems(true);
    // Column 1 stays empty over its whole height, though only its top cell is solid.
    for (int row = 0; row < 3; ++row) {
        EXPECT_NE(board.piece(0, row), nullptr);
        EXPECT_NE(board.piece(2, row), nullptr);
        EXPECT_EQ(board.piece(1, row), nullptr) << "row " << row;
    }
    EXPECT_TRUE(PieceAt(board, 0, 0).justCreatedItem);
}

TEST(Refill, TheFirstFillPlacesBombsAndEveryPieceAndClearsTheBombMarks) {
    BoardFixture board(SolidAndBombLevel());
    LevelManager& level = board.level();
    level.GenerateNewItems(false);
    EXPECT_EQ(board.piece(1, 0), nullptr);  // the solid block itself
    EXPECT_NE(board.piece(1, 1), nullptr);
    EXPECT_NE(board.piece(1, 2), nullptr);
    EXPECT_EQ(PieceAt(board, 2, 2).currentType, ItemsTypes::BOMB);
    // The falling fill sets this flag on the same cell; the first fill must leave it false.
    EXPECT_FALSE(PieceAt(board, 0, 0).justCreatedItem);
    EXPECT_TRUE(
        std::none_of(level.levelSquaresFile.begin(), level.levelSquaresFile.end(),
                     [](const SquareBlocks& record) { return record.obstacle == SquareTypes::BOMB; }));
}

TEST(RandomPieces, DrawsDistinctPlainPiecesUpToTheNumberAvailable) {
    // Five plain pieces; the striped piece, the package and the colour bomb are never drawn.
    BoardFixture board(testing::OpenLevelText(3, 3, 4), "0 1h 2\n3p * 0\n1 2 .");
    LevelManager& level = board.level();
    const std::set<Item*> plain = {board.piece(0, 0), board.piece(2, 0), board.piece(2, 1), board.piece(0, 2),
                                   board.piece(1, 2)};
    // 0 gives an empty list and 9 is capped at the five plain pieces.
    for (int count : {0, 1, 3, 5, 9}) {
        SCOPED_TRACE("count " + std::to_string(count));
        const LevelManager::PieceList drawn = level.GetRandomItems(count);
        // The set drops repeats, so equal sizes prove that no piece was drawn twice.
        const std::set<Item*> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(std::min(count, 5)));
        EXPECT_EQ(distinct.size(), drawn.size());
        // std::includes needs both ranges sorted the same way, which the two sets provide.
        EXPECT_TRUE(std::includes(plain.begin(), plain.end(), distinct.begin(), distinct.end()));
    }
    // A piece waiting to become a package and a destroyed one both leave the pool: 5 - 2 = 3.
    board.piece(0, 0)->NextType(ItemsTypes::PACKAGE);
    board.piece(2, 0)->DestroyItem();
    EXPECT_EQ(level.GetRandomItems(9).size(), 3u);
}

}  // namespace
}  // namespace tessera
