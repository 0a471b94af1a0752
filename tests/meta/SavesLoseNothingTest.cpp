/*
 * Checks that purchases, rewards and switched settings survive a process killed at the end of the
 * frame they happened in. KilledNow runs one frame and takes what the store would hold after a
 * crash. That copy is either compared with the live game by ExpectNothingLost or given to a second
 * MenuGame, which starts from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/UserJson.h"
#include "hints/AI.h"
#include "meta/adverts/HouseAdvertNetwork.h"
#include "meta/menus/MenuLookup.h"
#include "meta/shops/BoostIcon.h"
#include "meta/shops/BoostShop.h"
#include "meta/wheel/GemWheel.h"
#include "model/BoostType.h"
#include "platform/engine/Button.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// The game as the next start finds it after a kill -9 at the end of the current frame.
MemorySettingsStore KilledNow(MenuGame& game) {
    // The frame has to run before the copy is taken, so that a save made at the frame's end still
    // counts.
    game.game.RunFor(GameFixture::kFrameSeconds);
    return game.game.settings.AfterCrash();
}

// Holds the surviving store against the live game. The record is compared as its whole written
// text, so a single unsaved field fails the test; boost counts are compared kind by kind, since
// they lie outside the record.
void ExpectNothingLost(MenuGame& game, const MemorySettingsStore& survivor) {
    EXPECT_EQ(survivor.GetString("user"), UserJson::Write(game.user()));
    for (const std::string_view kind : kBoostTypeNames) {
        EXPECT_EQ(survivor.GetInt(kind), game.game.settings.GetInt(kind)) << kind;
    }
}

void BuyBombs(MenuGame& game) {
    // Enough for the first pack: it costs 30 and sets the stock to 3, so 20 gems remain.
    game.user().gem = 50;
    game.Menu("BoostShop").GetComponent<BoostShop>()->SetBoost(BoostType::Bomb);
    game.Click("BoostShop", "Image/BuyBoost1");
}

struct Action {
    const char* name;
    std::function<void(MenuGame&)> run;
    // What shows the action took place.
    std::function<bool(const MenuGame&)> done;
};

TEST(SavesLoseNothing, AKillAtTheEndOfTheFrameOfAPurchaseOrRewardLeavesItAsTheScreenShowedIt) {
    const Action actions[] = {
        {"a boost bought", BuyBombs,
         [](const MenuGame& game) {
             return game.user().gem == 20 && game.game.settings.GetInt("Bomb") == 3;
         }},
        {"the lives refilled",
         [](MenuGame& game) {
             // Buying refills the lives from 2 to 5 and takes 12 of the starting 20 gems, which
             // leaves 8.
             game.user().life = 2;
             MenuLookup::Open(game.game.world, "LiveShop");
             game.Click("LiveShop", "Image/BuyLife");
         },
         [](const MenuGame& game) { return game.user().life == 5 && game.user().gem == 8; }},
        {"a boost spent in a level",
         [](MenuGame& game) {
             // The stock is in place before the level starts; using one of the 2 leaves 1.
             game.game.settings.SetInt("ExtraMoves", 2);
             game.ChooseLevel(1);
             ASSERT_TRUE(game.PlayFromStartMenu());
             game.game.RunFor(1.0f);
             game.level().InGameBoostIcons.front()->ActivateBoost();
         },
         [](const MenuGame& game) { return game.game.settings.GetInt("ExtraMoves") == 1; }},
        {"gems from a video",
         [](MenuGame& game) {
             MenuLookup::Open(game.game.world, "GemsShop");
             game.game.RunFor(GameFixture::kFrameSeconds);
             game.Click("GemsShop", "Image/Video");
             // Runs a little past the video's length, so that it has ended and paid out.
             game.game.RunFor(HouseAdvertNetwork::kVideoSeconds + 0.1f);
         },
         [](const MenuGame& game) { return game.user().gem > 20; }},
        {"the wheel's prize",
         [](MenuGame& game) {
             MenuLookup::Open(game.game.world, "GemWheel");
             game.game.RunFor(GameFixture::kFrameSeconds);
             game.Menu("GemWheel").GetComponent<GemWheel>()->Spin();
             // The prize comes some time after the spin begins. Its size is not fixed here, so any
             // rise above the starting 20 counts.
             game.Until([&game] { return game.user().gem > 20; });
         },
         [](const MenuGame& game) { return game.user().gem > 20; }},
        {"a won level",
         [](MenuGame& game) {
             game.ChooseLevel(1);
             ASSERT_TRUE(game.PlayFromStartMenu());
             game.RunOut(300);
             game.Until([&game] { return game.Open("MenuComplete"); });
         },
         [](const MenuGame& game) {
             // Levels are found by their number as text, and the list may be absent, hence the
             // null check. The win is worth three stars and one gem, 20 to 21.
             const User::Level* first = game.user().level ? game.user().level->Find("1") : nullptr;
             return first != nullptr && first->star == 3 && game.user().gem == 21;
         }},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        MenuGame game;
        action.run(game);
        // A failed assertion inside run leaves only that lambda, so the outcome is checked again
        // here. Without this, an action that did nothing would pass as having lost nothing.
        ASSERT_TRUE(action.done(game));
        ExpectNothingLost(game, KilledNow(game));
    }
}

TEST(SavesLoseNothing, TheNextStartAfterAKillFindsThePurchaseWithItsPrice) {
    MemorySettingsStore survivor;
    {
        MenuGame game;
        BuyBombs(game);
        // The copy is taken while the first game still lives, so nothing its teardown writes can
        // reach the second start.
        survivor = KilledNow(game);
    }
    MenuGame next("0/20", [&survivor](GameFixture& fixture) { fixture.settings = survivor; });
    // The price and the goods must survive together: bombs kept with 50 gems, or 20 gems without
    // bombs, would both be wrong.
    EXPECT_EQ(next.user().gem, 20);
    EXPECT_EQ(next.game.settings.GetInt("Bomb"), 3);
}

TEST(SavesLoseNothing, AFirstRunKilledBeforeItsFirstQuitKeepsTheTogglesThePlayerChose) {
    MemorySettingsStore survivor;
    {
        MenuGame game;
        MenuLookup::Open(game.game.world, "Settings");
        // One click takes Sound from on to 0; Music is not touched and must still be 1 at the next
        // start.
        game.Click("Settings", "Image/Sound");
        survivor = KilledNow(game);
    }
    MenuGame next("0/20", [&survivor](GameFixture& fixture) { fixture.settings = survivor; });
    EXPECT_EQ(next.game.settings.GetInt("Sound"), 0);
    EXPECT_EQ(next.game.settings.GetInt("Music"), 1);
}

}  // namespace
}  // namespace tessera
