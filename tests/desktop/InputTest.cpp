/*
 * Drives SdlInput with hand-built SDL events and reads the outcome from the World, the Button and
 * the DesktopApplication it serves. Mouse and finger events pass through a Letterbox that turns
 * window points into view pixels counted from the bottom left. Clicks are counted as soon as
 * events are handled, while key and mouse states are read after a zero-length step. The last tests
 * ask InterfaceHitTest and SdlInput::KeyFor directly, without sending events.
 */
#include <gtest/gtest.h>

#include "app/desktop/sdl/DesktopApplication.h"
#include "app/desktop/sdl/SdlInput.h"
#include "app/render/InterfaceHitTest.h"
#include "platform/engine/Button.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives touch positions as fractions of the window, so 0.5, 0.5 is its middle: (270, 240)
// here.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    // One fixed id makes a down and a later up belong to the same finger.
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyPress(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

// A window twice as wide as the 270 x 480 view, with one button in the middle of the
// interface (100 x 50 pixels at this scale).
class Pointer : public ::testing::Test {
protected:
    Pointer() : input(world, application) {
        GameObject* canvas = world.CreateGameObject("CanvasGlobal");
        GameObject* object = world.CreateGameObject("Play", canvas);
        object->transform().sizeDelta = {400.0f, 200.0f};
        object->AddComponent<SpriteRenderer>("ui/button_primary");
        button = &object->AddComponent<Button>();
        button->onClick.Subscribe(this, [this] { ++clicks; });
        // The size of the view inside the 540 x 480 window: at the reference aspect a height of
        // 480 gives a width of 270, leaving bars of 135 pixels on either side.
        world.SetScreenSize(270, 480);
        world.Step(0.0f);
    }

    // The window size equals the letterbox's drawable size, so mouse coordinates in these tests
    // are also drawable pixels.
    void Send(const SDL_Event& event) { input.Handle(event, letterbox, {540.0f, 480.0f}); }

    World world;
    DesktopApplication application;
    // Must stay declared below world and application: members are built in declaration order, and
    // the constructor hands both to it.
    SdlInput input;
    const Letterbox letterbox{540, 480};
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(Pointer, MousePositionIsMappedIntoTheViewFromTheBottomLeft) {
    // 135 is the left bar, so x becomes 50; y is flipped to 480 - 100 = 380.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 135 + 50, 100));
    world.Step(0.0f);
    EXPECT_TRUE(world.input().GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(world.input().mousePosition().x, 50.0f);
    EXPECT_FLOAT_EQ(world.input().mousePosition().y, 380.0f);
    Send(Finger(SDL_FINGERMOTION, 0.5f, 0.5f));  // not the finger that pressed: nothing
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 600;  // past the view's right edge: held to it
    motion.motion.y = 240;
    Send(motion);
    world.Step(0.0f);
    EXPECT_FLOAT_EQ(world.input().mousePosition().x, 270.0f);
    EXPECT_FLOAT_EQ(world.input().mousePosition().y, 240.0f);
}

TEST_F(Pointer, PressesOnTheBarsAreNotPresses) {
    // x = 60 lies on the left bar, 75 pixels short of the view, so neither the press nor the
    // release is reported.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 240));
    Send(MouseButton(SDL_MOUSEBUTTONUP, 60, 240));
    world.Step(0.0f);
    EXPECT_FALSE(world.input().GetMouseButtonDown(0));
    EXPECT_FALSE(world.input().GetMouseButtonUp(0));
}

TEST_F(Pointer, AButtonClicksWhenReleasedOverTheButtonItWentDownOn) {
    // The button covers x 220 to 320 and y 215 to 265 in the window, so the release at (290, 250)
    // need not match the press point to count.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240));
    EXPECT_EQ(input.pressedButton(), &button->gameObject());
    Send(MouseButton(SDL_MOUSEBUTTONUP, 290, 250));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input.pressedButton(), nullptr);

    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240));
    Send(MouseButton(SDL_MOUSEBUTTONUP, 270, 400));  // slid off before letting go
    EXPECT_EQ(clicks, 1);

    Send(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERUP, 0.5f, 0.5f));
    EXPECT_EQ(clicks, 2);

    // The press is already refused, so no button is held and the release has nothing to click.
    button->interactable = false;
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240));
    EXPECT_EQ(input.pressedButton(), nullptr);
    Send(MouseButton(SDL_MOUSEBUTTONUP, 270, 240));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, KeysReachTheWorldAndClosingTheWindowQuits) {
    Send(KeyPress(SDL_KEYDOWN, SDLK_ESCAPE));
    world.Step(0.0f);
    EXPECT_TRUE(world.input().GetKeyDown(Key::Escape));
    Send(KeyPress(SDL_KEYUP, SDLK_ESCAPE));
    world.Step(0.0f);
    EXPECT_TRUE(world.input().GetKeyUp(Key::Escape));
    EXPECT_FALSE(application.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(application.QuitRequested());
}

// What the rules ask as "is the pointer over the interface": pictures that show, and buttons.
TEST_F(Pointer, ThePointerIsOverTheInterfaceOnlyOverSomethingShown) {
    GameObject* canvas = world.Find("CanvasGlobal");
    GameObject* clear = world.CreateGameObject("Clear", canvas);
    // 600 canvas units at a scale of 0.25 put it 150 pixels above the centre, clear of the button.
    clear->transform().SetAnchoredPosition({0.0f, 600.0f});
    clear->AddComponent<SpriteRenderer>("ui/white").color = Color::clear();
    // It has no canvas above it, so it belongs to the world and none of the probes may return it.
    GameObject* inWorld = world.CreateGameObject("Piece");
    inWorld->AddComponent<SpriteRenderer>("piece/0");
    // Probe points are view pixels from the bottom left, not window points: no bar offset is
    // added.
    const Vector2 onButton{135.0f, 240.0f};
    const Vector2 onClear{135.0f, 240.0f + 600.0f * 0.25f};
    const Vector2 elsewhere{135.0f, 60.0f};
    EXPECT_EQ(InterfaceHitTest::ElementAt(world, letterbox, onButton), &button->gameObject());
    EXPECT_EQ(InterfaceHitTest::ElementAt(world, letterbox, onClear), nullptr);
    EXPECT_EQ(InterfaceHitTest::ElementAt(world, letterbox, elsewhere), nullptr);
    button->gameObject().SetActive(false);
    EXPECT_EQ(InterfaceHitTest::ElementAt(world, letterbox, onButton), nullptr);
}

TEST(KeyMapping, GameKeysHaveEngineKeys) {
    EXPECT_EQ(SdlInput::KeyFor(SDLK_ESCAPE), Key::Escape);
    EXPECT_EQ(SdlInput::KeyFor(SDLK_AC_BACK), Key::Escape);
    EXPECT_EQ(SdlInput::KeyFor(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(SdlInput::KeyFor(SDLK_LEFT), Key::Left);
    EXPECT_EQ(SdlInput::KeyFor(SDLK_w), Key::W);
    EXPECT_EQ(SdlInput::KeyFor(SDLK_l), Key::L);
    EXPECT_EQ(SdlInput::KeyFor(SDLK_9), Key::Digit9);
    // A key without a counterpart gives an empty optional, not a default key.
    EXPECT_EQ(SdlInput::KeyFor(SDLK_F1), std::nullopt);
}

}  // namespace
}  // namespace tessera::test
