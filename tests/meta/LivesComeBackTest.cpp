#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "meta/map/PurseScene.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/TextLabel.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

constexpr int kInterval = 960;  // 0 h + 15 min + 60 s

const std::string& HeartPlate(const MenuGame& game) {
    return game.game.world.Find("LevelsMap/CanvasMap/Life")
        ->Find(PurseScene::kTimerName)
        ->GetComponent<TextLabel>()
        ->text;
}

// A run of the map with its clock: frames of a second, the wall clock going along.
void Wait(MenuGame& game, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        game.game.clock.Advance(std::chrono::seconds{1});
        game.game.world.Step(1.0f);
    }
}

TEST(LivesComeBack, TheHeartPlateCountsDownWhileTheMapIsShownAndGrantsALifePerInterval) {
    MenuGame game;
    EXPECT_EQ(HeartPlate(game), "   Full");
    for (int lost = 1; lost <= 2; ++lost) {
        game.ChooseLevel(1);
        ASSERT_TRUE(game.PlayFromStartMenu());
        ASSERT_TRUE(game.LoseToMap());
    }
    EXPECT_EQ(game.user().life, 3);

    // The count began as the first loss came back to the map; the map was away during the
    // second level, which the catch-up on its return credits.
    Wait(game, 60);
    EXPECT_EQ(HeartPlate(game), "14:59");
    Wait(game, kInterval - 61);
    EXPECT_EQ(game.user().life, 4);
    EXPECT_EQ(HeartPlate(game), "15:59");
    Wait(game, kInterval);
    EXPECT_EQ(game.user().life, 5);
    EXPECT_EQ(HeartPlate(game), "   Full");
}

TEST(LivesComeBack, TheLifeShopShowsTheSameCountdownWithoutSpeedingItUp) {
    MenuGame game;
    game.ChooseLevel(1);
    ASSERT_TRUE(game.PlayFromStartMenu());
    ASSERT_TRUE(game.LoseToMap());
    Wait(game, 100);
    game.game.world.Find("LevelsMap/CanvasMap/Life")->GetComponent<Button>()->Click();
    ASSERT_TRUE(game.Open("LiveShop"));
    Wait(game, 100);

    const auto& shop = game.At<TextLabel>("LiveShop", std::string("Image/") + PurseScene::kTimerName);
    EXPECT_EQ(shop.text, HeartPlate(game));
    EXPECT_EQ(shop.text, "12:39");  // 960 s less 200, once
}

// What a player finds on starting the game again some time after quitting it.
struct Restart {
    int secondsAway;
    int lives;
    const char* shown;
};

TEST(LivesComeBack, AfterARestartTheTimeAwayIsCredited) {
    for (const Restart& restart :
         {Restart{300, 3, "10:56"}, Restart{1000, 4, "15:59"}, Restart{4000, 5, "   Full"}}) {
        SCOPED_TRACE(restart.secondsAway);
        MemorySettingsStore kept;
        ManualClock::TimePoint quitAt;
        {
            MenuGame game;
            for (int lost = 1; lost <= 2; ++lost) {
                game.ChooseLevel(1);
                ASSERT_TRUE(game.PlayFromStartMenu());
                ASSERT_TRUE(game.LoseToMap());
            }
            Wait(game, 2);
            ApplicationLifecycle::OnQuit.Raise();
            kept = game.game.settings;
            quitAt = game.game.clock.Now();
        }
        MenuGame next("0/20", [&](GameFixture& fixture) {
            fixture.settings = kept;
            fixture.clock.Set(quitAt + std::chrono::seconds{restart.secondsAway});
        });
        next.game.RunFor(GameFixture::kFrameSeconds);
        EXPECT_EQ(next.user().life, restart.lives);
        EXPECT_EQ(HeartPlate(next), restart.shown);
    }
}

}  // namespace
}  // namespace tessera
