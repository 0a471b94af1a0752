/*
 * Puts the controller straight into the states that end or pause a level and checks their
 * immediate effects: menus, analytics events, notifications, sounds and the time scale. No level
 * is loaded and no frame is run, so each effect has to happen within the state change itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

bool MenuShown(GameFixture& game, const char* menu) {
    return game.world.Find("CanvasGlobal")->Find(menu)->activeSelf();
}

TEST(LevelEndStates, GameOverShowsTheFailedMenuAndReportsTheLoss) {
    GameFixture game;
    // The loss event carries this number as a 64-bit integer, so it is set before the state
    // changes.
    game.controller().currentLevel = 6;
    game.controller().gameStatus(GameState::GameOver);
    EXPECT_TRUE(MenuShown(game, "MenuFailed"));
    ASSERT_EQ(game.analytics.events.size(), 1u);
    EXPECT_EQ(game.analytics.events[0].name, "OnLose");
    EXPECT_EQ(game.analytics.events[0].parameters,
              (AnalyticsParameters{{"OnLose", AnalyticsValue{std::int64_t{6}}}}));
}

TEST(LevelEndStates, WinShowsTheCompleteMenuBetweenItsTwoNotifications) {
    GameFixture game;
    game.controller().currentLevel = 2;
    std::vector<std::string> seen;
    // Both callbacks note whether the menu is visible at the moment they run. They are subscribed
    // before the win because both notifications are sent during that one call, OnMenuComplete
    // before the menu opens and OnWin after.
    LevelManager::OnMenuComplete.Subscribe(
        &seen, [&] { seen.push_back(MenuShown(game, "MenuComplete") ? "menu shown" : "menu hidden"); });
    LevelManager::OnWin.Subscribe(&seen, [&] {
        seen.push_back(MenuShown(game, "MenuComplete") ? "won, menu shown" : "won, menu hidden");
    });

    game.controller().gameStatus(GameState::Win);

    EXPECT_EQ(seen, (std::vector<std::string>{"menu hidden", "won, menu shown"}));
    ASSERT_EQ(game.analytics.events.size(), 1u);
    EXPECT_EQ(game.analytics.events[0].name, "OnWin");
    ASSERT_FALSE(game.audio.clips.empty());
    // Only the last clip is compared, so other sounds may come before it.
    EXPECT_EQ(game.audio.clips.back(), "complete");
}

TEST(LevelEndStates, PreFailedOpensTheContinueOffer) {
    GameFixture game;
    game.controller().gameStatus(GameState::PreFailed);
    EXPECT_TRUE(MenuShown(game, "PreFailed"));
}

TEST(LevelEndStates, PauseStopsGameTimeAndPlayingRestartsIt) {
    GameFixture game;
    game.controller().gameStatus(GameState::Pause);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    game.controller().gameStatus(GameState::Playing);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(LevelEndStates, StoredSoundOffSilencesEffects) {
    GameFixture game;
    // Stored before the win, which would otherwise play "complete" as in the test above.
    game.settings.SetInt("Sound", 0);
    game.controller().gameStatus(GameState::Win);
    EXPECT_TRUE(game.audio.clips.empty());
}

}  // namespace
}  // namespace tessera
