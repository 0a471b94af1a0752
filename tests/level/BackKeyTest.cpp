/*
 * Presses Escape in a full game and checks that the outcome depends on the state: quit, open the
 * pause menu or do nothing.
 */
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Press and release fall in separate frames, so the game sees each edge in a frame of its own.
void PressBack(GameFixture& game) {
    game.world.input().KeyDown(Key::Escape);
    game.RunFor(GameFixture::kFrameSeconds);
    game.world.input().KeyUp(Key::Escape);
    game.RunFor(GameFixture::kFrameSeconds);
}

bool PauseMenuShown(GameFixture& game) { return game.world.Find("CanvasGlobal")->Find("MenuPause")->activeSelf(); }

TEST(BackKey, OnTheMapQuits) {
    GameFixture game;
    PressBack(game);
    EXPECT_TRUE(game.application.QuitRequested());
}

TEST(BackKey, WhilePlayingOpensThePauseMenu) {
    GameFixture game;
    game.controller().gameStatus(GameState::Playing);
    PressBack(game);
    EXPECT_TRUE(PauseMenuShown(game));
    EXPECT_FALSE(game.application.QuitRequested());
}

TEST(BackKey, WhilePausedDoesNothing) {
    GameFixture game;
    // The state is set directly and the menu was never opened, so a menu shown afterwards would
    // come from the key.
    game.controller().gameStatus(GameState::Pause);
    PressBack(game);
    EXPECT_FALSE(PauseMenuShown(game));
    EXPECT_FALSE(game.application.QuitRequested());
    EXPECT_EQ(game.controller().gameStatus(), GameState::Pause);
}

}  // namespace
}  // namespace tessera
