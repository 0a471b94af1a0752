/*
 * Follows the start of a level from the map through the goal panel to the board, and the ways a
 * start can be requested through stored settings. The tests set gameStatus and then look at what
 * the controller changed at once: the loaded level, menus, music, counters and settings.
 * NotificationJournal records the order in which the static events are raised; it is created after
 * the fixture, so start-up events do not appear in it. Steps that take time are driven by running
 * frames on the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

constexpr const char* kBlocksLevel =
    "MODE 3\n"
    "SIZE 3/3\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 5\n"
    "STARS 1000/2000/3000\n"
    "10 12 10\n"
    "15 30(2) 15\n"
    "00 10 00\n";

// Writes the name of every game-state notification as it is raised.
class NotificationJournal {
public:
    // Subscribes to the events one by one, since each is a separate static object. One left out
    // here would be missing from the journal, and a check for exact contents would not notice it
    // being raised.
    NotificationJournal() {
        Listen(LevelManager::OnMapState, "OnMapState");
        Listen(LevelManager::OnEnterGame, "OnEnterGame");
        Listen(LevelManager::OnLevelLoaded, "OnLevelLoaded");
        Listen(LevelManager::OnMenuPlay, "OnMenuPlay");
        Listen(LevelManager::OnMenuComplete, "OnMenuComplete");
        Listen(LevelManager::OnStartPlay, "OnStartPlay");
        Listen(LevelManager::OnWin, "OnWin");
        Listen(LevelManager::OnLose, "OnLose");
    }
    std::vector<std::string> names;

private:
    void Listen(Event<>& notification, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event is
        // raised.
        notification.Subscribe(this, [this, name] { names.push_back(name); });
    }
};

// The canvas is looked up in the world and the menu below it, because a lookup from the canvas
// also finds a hidden menu, and these tests ask whether a menu is hidden. Gives null when the
// canvas is not found.
GameObject* Menu(GameFixture& game, const char* canvas, const char* menu) {
    GameObject* root = game.world.Find(canvas);
    return root ? root->Find(menu) : nullptr;
}

TEST(LevelStart, StartsOnTheMapWithTheMapTune) {
    GameFixture game;
    LevelManager& controller = game.controller();
    EXPECT_EQ(controller.gameStatus(), GameState::Map);
    EXPECT_EQ(LevelManager::Instance, LevelManager::THIS);
    EXPECT_EQ(controller.passLevelCounter, 0);
    EXPECT_TRUE(controller.LevelsMapGO->activeSelf());
    EXPECT_FALSE(controller.Level->activeSelf());
    EXPECT_FALSE(controller.GameField->activeSelf());
    ASSERT_FALSE(game.audio.tracks.empty());
    EXPECT_EQ(game.audio.tracks.back(), "music_map");
}

TEST(LevelStart, GoesFromTheMapThroughThePrePlayPanelToTheBoard) {
    GameFixture game;
    game.AddLevel(1, kBlocksLevel);
    NotificationJournal journal;
    LevelManager& controller = game.controller();

    controller.gameStatus(GameState::PrepareGame);
    EXPECT_EQ(controller.gameStatus(), GameState::PrepareGame);
    EXPECT_TRUE(controller.levelLoaded);
    EXPECT_EQ(controller.currentLevel, 1);
    EXPECT_EQ(controller.maxCols, 3);
    // Counts layers, not cells: token 12 has one and the two 15 tokens have two each, so three
    // cells give 5.
    EXPECT_EQ(controller.TargetBlocks(), 5);
    EXPECT_EQ(controller.passLevelCounter, 1);
    EXPECT_EQ(game.audio.tracks.back(), "music_level");
    EXPECT_TRUE(Menu(game, "Canvas", "PrePlay")->activeSelf());
    EXPECT_EQ(journal.names, std::vector<std::string>{"OnEnterGame"});

    // The panel shows the goals for its whole clip before the board comes in.
    game.RunFor(GameScene::kPrePlaySeconds - 0.25f);
    EXPECT_EQ(controller.gameStatus(), GameState::PrepareGame);
    ASSERT_TRUE(game.RunUntil(GameState::WaitForPopup, 0.5f));
    EXPECT_FALSE(Menu(game, "Canvas", "PrePlay")->activeSelf());

    // Regeneration raises OnLevelLoaded on its own as well; every raise follows OnEnterGame.
    ASSERT_GE(journal.names.size(), 2u);
    EXPECT_EQ(journal.names.front(), "OnEnterGame");
    for (std::size_t i = 1; i < journal.names.size(); ++i) EXPECT_EQ(journal.names[i], "OnLevelLoaded");

    ASSERT_EQ(game.analytics.events.size(), 1u);
    EXPECT_EQ(game.analytics.events[0].name, "OnEnterGame");
    EXPECT_EQ(game.analytics.events[0].parameters,
              (AnalyticsParameters{{"OnEnterGame", AnalyticsValue{std::int64_t{1}}}}));
}

// Level 4 is the one level added here, so a load that ignored the setting would find no file for
// it.
TEST(LevelStart, ReadsTheLevelStoredUnderOpenLevel) {
    GameFixture game;
    game.AddLevel(4, kBlocksLevel);
    game.settings.SetInt("OpenLevel", 4);
    game.controller().gameStatus(GameState::PrepareGame);
    EXPECT_TRUE(game.controller().levelLoaded);
    EXPECT_EQ(game.controller().currentLevel, 4);
}

// The callback prepares the level and the setting before the controller starts, since start-up is
// when the setting is read. The request works once: it is set back to 0 and flushed, so the next
// start shows the map again.
TEST(LevelStart, PendingOpenLevelTestSkipsTheMapAtStartUp) {
    GameFixture game(1, [](GameFixture& fixture) {
        fixture.AddLevel(1, kBlocksLevel);
        fixture.settings.SetInt("OpenLevelTest", 3);
    });
    EXPECT_EQ(game.controller().gameStatus(), GameState::PrepareGame);
    EXPECT_EQ(game.settings.GetInt("OpenLevelTest"), 0);
    EXPECT_GE(game.settings.flushCount(), 1);
    EXPECT_TRUE(game.controller().levelLoaded);
}

// Entering the map state with a request pending goes straight on to PrepareGame, so OnMapState
// must be absent from the journal. ShowRateEvery is 1 to make the rating prompt due on this first
// pass.
TEST(LevelStart, PendingOpenLevelTestRaisesNoMapNotificationButStillChecksTheRating) {
    GameFixture game;
    game.AddLevel(1, kBlocksLevel);
    InitScript::Instance().ShowRateEvery = 1;
    NotificationJournal journal;
    game.settings.SetInt("OpenLevelTest", 3);

    game.controller().gameStatus(GameState::Map);

    EXPECT_EQ(game.controller().gameStatus(), GameState::PrepareGame);
    EXPECT_EQ(game.settings.GetInt("OpenLevelTest"), 0);
    EXPECT_EQ(journal.names, std::vector<std::string>{"OnEnterGame"});
    EXPECT_TRUE(Menu(game, "CanvasGlobal", "RateMenu")->activeSelf());
}

// Each round starts a level and returns to the map, which is where the prompt opens. With a step
// of 3 over seven rounds it is due after the third and sixth, and not at all once Rated is 1.
TEST(LevelStart, RatingPromptOpensEveryThirdLevelUntilRated) {
    for (const int rated : {0, 1}) {
        GameFixture game;
        game.AddLevel(1, kBlocksLevel);
        game.settings.SetInt("Rated", rated);
        InitScript::Instance().ShowRateEvery = 3;
        GameObject* prompt = Menu(game, "CanvasGlobal", "RateMenu");
        for (int started = 1; started <= 7; ++started) {
            game.controller().gameStatus(GameState::PrepareGame);
            game.controller().gameStatus(GameState::Map);
            EXPECT_EQ(prompt->activeSelf(), rated == 0 && started % 3 == 0)
                << "rated " << rated << ", level " << started;
            // Closes the prompt by hand, or it would still be open in the next round and look as
            // if it had been raised again.
            prompt->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace tessera
