/*
 * Checks how the level controller looks up a cell by column and row, and how its notifications
 * treat repeated subscriptions. FillGrid stands in for board construction: it creates the cells
 * under GameField and enters each in squaresArray, which must already have room for them.
 */
#include <gtest/gtest.h>

#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Lays out a default 9 x 9 grid of bare cells, as board construction would.
void FillGrid(GameFixture& game) {
    LevelManager& controller = game.controller();
    for (int row = 0; row < controller.maxRows; ++row) {
        for (int col = 0; col < controller.maxCols; ++col) {
            auto& cell =
                game.world.CreateGameObject("cell", controller.GameField.get())->AddComponent<Square>();
            cell.col = col;
            cell.row = row;
            controller.squaresArray[static_cast<std::size_t>(controller.CellIndex(col, row))] = &cell;
        }
    }
}

struct SquareCase {
    int col;
    int row;
    bool safe;
    int expectedCol;  // -1: no cell
    int expectedRow;
};

// With safe set, each coordinate is clamped on its own to 0 to 8: (-3, 20) gives column 0, row 8.
// Without it, index 9 is already outside and the answer is null.
TEST(LevelManagerQueries, GetSquareClampsWhenSafeAndRefusesOutsideOtherwise) {
    GameFixture game;
    game.controller().squaresArray.resize(81);
    FillGrid(game);
    for (const SquareCase& query :
         {SquareCase{-3, 20, true, 0, 8}, SquareCase{12, -1, true, 8, 0}, SquareCase{4, 5, true, 4, 5},
          SquareCase{4, 5, false, 4, 5}, SquareCase{9, 0, false, -1, -1}, SquareCase{0, 9, false, -1, -1},
          SquareCase{-1, 0, false, -1, -1}}) {
        const Square* cell = game.controller().GetSquare(query.col, query.row, query.safe);
        if (query.expectedCol < 0) {
            EXPECT_EQ(cell, nullptr) << query.col << "," << query.row;
            continue;
        }
        ASSERT_NE(cell, nullptr) << query.col << "," << query.row;
        EXPECT_EQ(cell->col, query.expectedCol);
        EXPECT_EQ(cell->row, query.expectedRow);
    }
}

// Clamping cannot help when there are no cells yet, so even a safe query gives null, although the
// 81 level records exist from the start.
TEST(LevelManagerQueries, GetSquareBeforeAnyBoardIsEmpty) {
    GameFixture game;
    EXPECT_EQ(game.controller().GetSquare(0, 0, true), nullptr);
    EXPECT_EQ(game.controller().levelSquaresFile.size(), 81u);
}

void CountRaise();
// Outlives a single test, so the test sets it back to 0 before counting.
int raises = 0;
void CountRaise() { ++raises; }

TEST(LevelManagerQueries, AListenerSubscribedTwiceRunsTwice) {
    GameFixture game;
    raises = 0;
    LevelManager::OnMenuPlay.Subscribe(&CountRaise);
    LevelManager::OnMenuPlay.Subscribe(&CountRaise);
    game.controller().MenuPlayEvent();
    EXPECT_EQ(raises, 2);
    // Removes one of the two registrations, not both, so the next raise adds one: 2 + 1 = 3.
    LevelManager::OnMenuPlay.Unsubscribe(&CountRaise);
    game.controller().MenuPlayEvent();
    EXPECT_EQ(raises, 3);
}

}  // namespace
}  // namespace tessera
