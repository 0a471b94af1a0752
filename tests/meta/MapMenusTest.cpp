/*
 * Taps the buttons that belong to the map itself and checks which global menu each one opens, or
 * that none opens. The settings test goes on into the opened menu and switches its toggles.
 */
#include <gtest/gtest.h>

#include <string>

#include "meta/menus/MenuLookup.h"
#include "platform/engine/Button.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// A tap on one of the map's own buttons, under "LevelsMap".
bool TapOnTheMap(const MenuGame& game, std::string_view path) {
    // False means either no such object or a refused tap; an object without a Button is not
    // allowed for.
    GameObject* button = game.game.world.Find("LevelsMap/" + std::string(path));
    return button != nullptr && button->GetComponent<Button>()->Click();
}

TEST(MapMenus, ThePlatesAndTheSettingsButtonOpenTheirMenus) {
    struct Case {
        const char* button;
        const char* menu;
    };
    for (const Case& c : {Case{"CanvasMap/Life", "LiveShop"}, Case{"CanvasMap/Gem", "GemsShop"},
                          Case{"CanvasMap/Settings", "Settings"}, Case{"CanvasWheel/Wheel", "GemWheel"}}) {
        SCOPED_TRACE(c.button);
        // A new game for each case keeps a menu opened by one from counting for the next.
        MenuGame game;
        game.user().life = 3;  // the life shop opens only with a life to refill
        ASSERT_TRUE(TapOnTheMap(game, c.button));
        EXPECT_TRUE(game.Open(c.menu));
    }
}

// The tap itself is accepted; only the shop stays closed.
TEST(MapMenus, WithEveryLifeThereTheHeartPlateOffersNoRefill) {
    MenuGame game;
    ASSERT_TRUE(TapOnTheMap(game, "CanvasMap/Life"));
    EXPECT_FALSE(game.Open("LiveShop"));
}

TEST(MapMenus, SoundAndMusicAreSwitchedFromTheMapsSettings) {
    MenuGame game;
    ASSERT_TRUE(TapOnTheMap(game, "CanvasMap/Settings"));
    game.game.RunFor(GameFixture::kFrameSeconds);
    for (const char* toggle : {"Sound", "Music"}) {
        SCOPED_TRACE(toggle);
        // One word serves three times: for "Sound" the button is Image/Sound, the settings key is
        // "Sound" and the mark is Image/Sound/SoundOff.
        ASSERT_TRUE(game.Click("Settings", std::string("Image/") + toggle));
        EXPECT_EQ(game.game.settings.GetInt(toggle), 0);
        EXPECT_TRUE(
            game.Menu("Settings").Find(std::string("Image/") + toggle + "/" + toggle + "Off")->activeSelf());
    }
}

}  // namespace
}  // namespace tessera
