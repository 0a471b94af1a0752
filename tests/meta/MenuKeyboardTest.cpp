/*
 * Checks moving through the menus by keyboard: Tab moves a focus over the buttons of the menu
 * opened last, and Enter clicks the focused one. The focus is read both from
 * MenuKeyboard::Focused() and from the "Focus" objects in the scene, which must agree. The last
 * test compares the two forms of AnyMenuOpen, one of which keeps the canvas between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/menus/MenuKeyboard.h"
#include "meta/menus/MenuLookup.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Open and Tap run frames themselves, since the keyboard reacts to menus and keys as the world
// steps; a test can check the result right after either call.
class MenuKeys : public ::testing::Test {
protected:
    MenuKeyboard& keys() const { return *game.world.Find("CanvasGlobal")->GetComponent<MenuKeyboard>(); }
    GameObject& Open(const char* menu) {
        MenuLookup::Open(game.world, menu);
        game.RunFor(GameFixture::kFrameSeconds);
        return *MenuLookup::Find(game.world, menu);
    }
    // The key is down for one frame and up for the next, so that a second Tap of the same key
    // counts as a new press.
    void Tap(Key key) {
        game.world.input().KeyDown(key);
        game.RunFor(GameFixture::kFrameSeconds);
        game.world.input().KeyUp(key);
        game.RunFor(GameFixture::kFrameSeconds);
    }
    // The rings in the scene: one under the focused button, or none.
    std::vector<GameObject*> Rings() const {
        std::vector<GameObject*> rings;
        for (GameObject* root : game.world.rootObjects()) {
            // The argument true takes in inactive objects too, so a ring left behind in a closed
            // menu is still counted.
            for (Button* button : root->GetComponentsInChildren<Button>(true)) {
                if (GameObject* ring = button->gameObject().Find("Focus")) rings.push_back(ring);
            }
        }
        return rings;
    }
    bool Inside(const Button* button, const GameObject& menu) const {
        // Climbs from the button through its parents until it meets the menu; with no button the
        // loop does not start and the answer is false.
        for (const GameObject* at = button ? &button->gameObject() : nullptr; at; at = at->parent()) {
            if (at == &menu) return true;
        }
        return false;
    }

    GameFixture game;
};

TEST_F(MenuKeys, TabCyclesOverTheUsableButtonsInOrderAndRoundAgain) {
    GameObject& pause = Open("MenuPause");
    // One button is made unusable, so the cycle has something to skip.
    pause.Find("Image/Music")->GetComponent<Button>()->interactable = false;
    std::vector<Button*> expected;
    for (Button* button : pause.GetComponentsInChildren<Button>()) {
        if (button->interactable) expected.push_back(button);
    }
    // With only two buttons, going forwards and backwards would look the same; three are needed to
    // show the order.
    ASSERT_GE(expected.size(), 3u);
    // The first button comes again at the end: with buttons A, B and C, four Tabs must give A, B,
    // C, A.
    expected.push_back(expected.front());

    for (Button* button : expected) {
        Tap(Key::Tab);
        EXPECT_EQ(keys().Focused(), button) << button->gameObject().name();
        const std::vector<GameObject*> rings = Rings();
        // Exactly one ring after each Tab shows that the previous button lost its own.
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_EQ(rings.front()->parent(), &button->gameObject());
        const auto* ring = rings.front()->GetComponent<SpriteRenderer>();
        const auto* under = button->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_TRUE(ring && under);
        EXPECT_EQ(ring->sortingOrder, under->sortingOrder) << "drawn with the button, over it";
    }
}

TEST_F(MenuKeys, EnterClicksTheFocusedButton) {
    GameObject& settings = Open("Settings");
    Tap(Key::Enter);
    EXPECT_TRUE(settings.activeSelf()) << "nothing is focused before the first Tab";
    Button* close = settings.Find("Image/Close")->GetComponent<Button>();
    // The limit of ten Tabs ends the search if the close button is never reached, and the
    // assertion after it then fails.
    for (int tabs = 0; tabs < 10 && keys().Focused() != close; ++tabs) Tap(Key::Tab);
    ASSERT_EQ(keys().Focused(), close);
    Tap(Key::Enter);
    EXPECT_FALSE(settings.activeSelf());
    // Closing the menu by its own button must also drop the focus and remove the ring.
    EXPECT_EQ(keys().Focused(), nullptr);
    EXPECT_TRUE(Rings().empty());
}

TEST_F(MenuKeys, KeysBelongToTheMenuOpenedLast) {
    GameObject& pause = Open("MenuPause");
    // The pause menu stays open underneath, so both menus have buttons the focus could go to.
    GameObject& shop = Open("GemsShop");
    Tap(Key::Tab);
    EXPECT_TRUE(Inside(keys().Focused(), shop));

    shop.SetActive(false);
    // The keyboard needs a frame to notice that the menu has closed.
    game.RunFor(GameFixture::kFrameSeconds);
    EXPECT_EQ(keys().Focused(), nullptr) << "the focus left with its menu";
    EXPECT_TRUE(Rings().empty());
    // The pause menu is now the last one open, so the next Tab starts there.
    Tap(Key::Tab);
    EXPECT_TRUE(Inside(keys().Focused(), pause));
}

TEST_F(MenuKeys, TabWithNoMenuOpenFocusesNothing) {
    ASSERT_FALSE(MenuKeyboard::AnyMenuOpen(game.world));
    Tap(Key::Tab);
    EXPECT_EQ(keys().Focused(), nullptr);
    EXPECT_TRUE(Rings().empty());
}

// The ask of every frame keeps the canvas; it must answer as the full search does after
// each change to that canvas.
TEST_F(MenuKeys, TheAskKeepingTheCanvasAnswersAsTheSearch) {
    // Starts empty and is passed to every ask below, so each answer is given with whatever the
    // earlier asks left in it.
    GameObjectHandle kept;
    GameObject& canvas = *game.world.Find("CanvasGlobal");
    GameObject& holder = *game.world.CreateGameObject("Holder");
    const auto answersAlike = [&](bool expected, const char* after) {
        // The keeping form is asked first, before the full search, and both must match the
        // expected value, not just each other.
        EXPECT_EQ(MenuKeyboard::AnyMenuOpen(game.world, kept), expected) << after;
        EXPECT_EQ(MenuKeyboard::AnyMenuOpen(game.world), expected) << after;
    };
    answersAlike(false, "no menu open");
    Open("MenuPause");
    answersAlike(true, "a menu opened");
    // The kept object still exists and its menu is still open; only its name no longer fits, so
    // the handle being valid is not enough.
    canvas.SetName("Elsewhere");
    answersAlike(false, "the canvas renamed");
    canvas.SetName("CanvasGlobal");
    answersAlike(true, "the name given back");
    // The name fits again here, but the canvas counts only as a root object, and under Holder it
    // is none.
    canvas.SetParent(&holder);
    answersAlike(false, "the canvas no longer a root");
    canvas.SetParent(nullptr);
    answersAlike(true, "a root again");
    // The handle now refers to a destroyed object, and the ask must answer false without using it.
    game.world.Destroy(&canvas);
    answersAlike(false, "the canvas destroyed");
}

}  // namespace
}  // namespace tessera
