/*
 * Sends key presses through the game's input and checks what they do in each state: on the map,
 * while playing and while paused. A press spans whole frames, so the game handles it in its normal
 * update. Results are read from the active flags of the menus, the controller's state and the
 * application's quit request.
 */
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// The key stays down for one frame so that an update sees it. The frame after its release lets a
// following press of the same key count as a new one.
void Press(GameFixture& game, Key key) {
    game.world.input().KeyDown(key);
    game.RunFor(GameFixture::kFrameSeconds);
    game.world.input().KeyUp(key);
    game.RunFor(GameFixture::kFrameSeconds);
}

void PressBack(GameFixture& game) { Press(game, Key::Escape); }

bool PauseMenuShown(GameFixture& game) {
    return game.world.Find("CanvasGlobal")->Find("MenuPause")->activeSelf();
}

// Finds a menu whether it is open or not; the name must exist, since the result is dereferenced
// unchecked.
GameObject& Menu(GameFixture& game, const char* name) { return *game.world.Find("CanvasGlobal")->Find(name); }

// On the map the back key asks first: back again stays, Quit quits.
TEST(BackKey, OnTheMapAsksBeforeQuitting) {
    GameFixture game;
    GameObject& question = Menu(game, "QuitMenu");
    PressBack(game);
    EXPECT_TRUE(question.activeSelf());
    EXPECT_FALSE(game.application.QuitRequested());
    PressBack(game);
    EXPECT_FALSE(question.activeSelf());
    EXPECT_FALSE(game.application.QuitRequested());
    // The question was closed by the second press, so a third one opens it again for the Quit
    // button.
    PressBack(game);
    ASSERT_TRUE(question.activeSelf());
    question.Find("Image/Quit")->GetComponent<Button>()->Click();
    EXPECT_TRUE(game.application.QuitRequested());
}

// One press closes the pop-up on top and leaves the one beneath it open.
TEST(BackKey, OnTheMapClosesTheTopPopUpOnly) {
    GameFixture game;
    GameObject& start = Menu(game, "MenuPlay");
    GameObject& shop = Menu(game, "GemsShop");
    start.SetActive(true);
    shop.SetActive(true);
    game.RunFor(GameFixture::kFrameSeconds);
    PressBack(game);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_TRUE(start.activeSelf());
    PressBack(game);
    EXPECT_FALSE(start.activeSelf());
    // The press that closes the last pop-up must not also open the quit question.
    EXPECT_FALSE(Menu(game, "QuitMenu").activeSelf());
    EXPECT_FALSE(game.application.QuitRequested());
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
    game.controller().gameStatus(GameState::Pause);
    PressBack(game);
    // The state was set directly, so no menu is open; the key must neither open one nor resume
    // play.
    EXPECT_FALSE(PauseMenuShown(game));
    EXPECT_FALSE(game.application.QuitRequested());
    EXPECT_EQ(game.controller().gameStatus(), GameState::Pause);
}

TEST(DeveloperKeys, ActOnlyWhenSwitchedOn) {
    // Each setting gets a new game, so a level won with the keys on cannot affect the other pass.
    for (const bool switchedOn : {false, true}) {
        GameFixture game;
        game.controller().developerKeys = switchedOn;
        game.controller().gameStatus(GameState::Playing);
        game.controller().Limit = 20;
        Press(game, Key::L);
        // L leaves one move rather than none, so the level is still being played when W is pressed
        // to win it.
        EXPECT_EQ(game.controller().Limit, switchedOn ? 1 : 20);
        Press(game, Key::W);
        EXPECT_EQ(game.controller().gameStatus(),
                  switchedOn ? GameState::PreWinAnimations : GameState::Playing);
    }
}

}  // namespace
}  // namespace tessera
