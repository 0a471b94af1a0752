/*
 * Plays a bomb level from start to win through the game fixture. In each pass one bomb is
 * destroyed directly, a cascade is started and run until dragging is free again, and the counts of
 * active and cleared bombs are compared. Handles to the bombs met on the way are collected, so
 * that the test can also tell how many appeared in all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Six bombs to clear, two on the board at a time, each counting down from 3 to 5 moves.
std::string SixBombsLevel() {
    std::string text = "MODE 4\nSIZE 6/6\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 10/20/30\nBOMB MODE 6/2/3/5\n";
    for (int row = 0; row < 6; ++row) text += "10 10 10 10 10 10\n";
    return text;
}

std::vector<Item*> Bombs(LevelManager& level) {
    std::vector<Item*> bombs;
    for (Item* piece : level.GetItems()) {
        // Empty entries are skipped, and either type field is enough, so a piece marked as a bomb
        // by just one of them counts too.
        if (piece && (piece->currentType == ItemsTypes::BOMB || piece->debugType == ItemsTypes::BOMB)) {
            bombs.push_back(piece);
        }
    }
    return bombs;
}

TEST(BombLevel, ShowsSixBombsInAllAndIsWonOnceSixAreCleared) {
    GameFixture game;
    ASSERT_TRUE(game.StartLevel(1, SixBombsLevel()));
    LevelManager& level = game.controller();
    game.RunFor(0.5f);  // the placed bombs take on their look
    ASSERT_EQ(Bombs(level).size(), 2u);
    for (const Item* bomb : Bombs(level)) {
        EXPECT_GE(bomb->stack, 3);
        EXPECT_LE(bomb->stack, 5);
    }

    // Kept as handles because the bombs are destroyed while the list lives on. Two from the start
    // and four replacements make the six expected at the end.
    std::vector<GameObjectHandle> seen;
    const auto note = [&] {
        for (Item* bomb : Bombs(level)) {
            const GameObjectHandle handle = bomb->gameObject().handle();
            if (std::find(seen.begin(), seen.end(), handle) == seen.end()) seen.push_back(handle);
        }
    };
    note();
    // Each pass clears one bomb as a move would, and lets the board settle.
    for (int pass = 0; pass < 12 && level.currentBombsToWinGame < 6; ++pass) {
        const std::vector<Item*> bombs = Bombs(level);
        ASSERT_FALSE(bombs.empty()) << "cleared " << level.currentBombsToWinGame;
        bombs.front()->DestroyItem(true);
        // Must be set before the cascade starts: the wait below ends as soon as dragging is free,
        // and without the block it could end before the board has settled.
        level.DragBlocked(true);
        level.FallingDown();
        ASSERT_TRUE(
            game.world.RunUntil([&] { return !level.DragBlocked(); }, 20.0f, GameFixture::kFrameSeconds));
        note();
        // Two bombs stay active until four are cleared; after the fifth one is left, and after the
        // sixth none.
        EXPECT_EQ(level.currentBombsActive, std::min(2, 6 - level.currentBombsToWinGame));
        // The sixth clear meets the goal, so the status may move on from Playing and is not
        // checked then.
        if (level.currentBombsToWinGame < 6) {
            EXPECT_EQ(level.gameStatus(), GameState::Playing);
        }
    }
    EXPECT_EQ(level.currentBombsToWinGame, 6);
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(game.RunUntil(GameState::Win, 60.0f));
}

}  // namespace
}  // namespace tessera
