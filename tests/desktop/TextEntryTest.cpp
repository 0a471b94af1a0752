/*
 * Feeds made-up SDL mouse, key and text events to SdlInput and checks which field has the focus,
 * what text it holds and which keys still reach the game. The fixture builds a small form in a
 * world; a test taps or types through Send, then reads the fields at once or steps the world first
 * when it asks about the game's own input. The later tests render headless frames to compare what
 * a field shows, and the last one checks FieldText directly, without a world.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/desktop/sdl/DesktopApplication.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "app/desktop/sdl/SdlInput.h"
#include "app/render/FieldText.h"
#include "platform/engine/Button.h"
#include "platform/engine/InputField.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"
#include "tests/desktop/SharedArt.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// Canvas units per pixel of the 270 x 480 view (1080 across).
constexpr float kUnitsPerPixel = 4.0f;

// Canvas points count from the centre with y upward, window pixels from the top left with y
// downward. The e-mail field at (0, 400) becomes pixel (135, 140): 480 / 2 - 400 / 4.
SDL_Event Mouse(Uint32 type, Vector2 canvasPoint) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(kWidth * 0.5f + canvasPoint.x / kUnitsPerPixel);
    event.button.y = static_cast<int>(kHeight * 0.5f - canvasPoint.y / kUnitsPerPixel);
    return event;
}

// The zeroed event carries no modifiers; a test that needs Shift sets them itself.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

// The copy stops one byte short of SDL's fixed buffer, and the zeroed event supplies the closing
// null. Longer text is cut off.
SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

// A form on the interface: an e-mail field at the top, a password field in the middle,
// and the submit button at the bottom, inside a panel.
class TextEntryTest : public ::testing::Test {
protected:
    static constexpr Vector2 kEmailAt{0.0f, 400.0f};
    static constexpr Vector2 kPasswordAt{0.0f, 0.0f};
    static constexpr Vector2 kSubmitAt{0.0f, -400.0f};
    static constexpr Vector2 kNothingAt{0.0f, 800.0f};

    // The members are built in the order they are declared, so the log exists before the world
    // that is given its address, and the world and application before the input that takes them.
    TextEntryTest() : world(Services{.log = &log}), input(world, application) {
        GameObject* canvas = world.CreateGameObject("CanvasGlobal");
        GameObject* panel = world.CreateGameObject("Panel", canvas);
        email = &FieldAt(*panel, "Email", kEmailAt);
        password = &FieldAt(*panel, "Password", kPasswordAt);
        password->password = true;
        GameObject* submit = world.CreateGameObject("SignIn", panel);
        submit->SetTag(TextEntry::kSubmitTag);
        submit->transform().localPosition = {kSubmitAt.x, kSubmitAt.y, 0.0f};
        submit->transform().sizeDelta = {400.0f, 160.0f};
        submit->AddComponent<SpriteRenderer>("ui/button_primary");
        // Counting the clicks, and not just noting one, lets a test catch a submit that happens
        // twice.
        submit->AddComponent<Button>().onClick.Subscribe(this, [this] { ++submits; });
        // The world gets the same screen size that Mouse and the letterbox use; otherwise taps
        // would not land where the form is laid out.
        world.SetScreenSize(kWidth, kHeight);
        world.Step(0.0f);
    }

    // At 4 units per pixel a field covers 200 by 40 pixels, centred on its point.
    InputField& FieldAt(GameObject& parent, const char* name, Vector2 at) {
        GameObject* object = world.CreateGameObject(name, &parent);
        object->transform().localPosition = {at.x, at.y, 0.0f};
        object->transform().sizeDelta = {800.0f, 160.0f};
        object->AddComponent<SpriteRenderer>("ui/white");
        object->AddComponent<TextLabel>();
        return object->AddComponent<InputField>();
    }

    void Send(const SDL_Event& event) { input.Handle(event, letterbox, {kWidth, kHeight}); }
    // Press and release share one point and no step runs between them, so both are handled within
    // the same frame.
    void Tap(Vector2 at) {
        Send(Mouse(SDL_MOUSEBUTTONDOWN, at));
        Send(Mouse(SDL_MOUSEBUTTONUP, at));
    }
    void Press(SDL_Keycode key) {
        Send(Key(SDL_KEYDOWN, key));
        Send(Key(SDL_KEYUP, key));
    }

    // Destruction runs in reverse: the input goes before the world it works on, and the world
    // before its log.
    MemoryLog log;
    World world;
    DesktopApplication application;
    SdlInput input;
    const Letterbox letterbox{kWidth, kHeight};
    InputField* email = nullptr;
    InputField* password = nullptr;
    int submits = 0;
};

TEST_F(TextEntryTest, ATappedFieldTakesTheTypedTextAndBackspaceTakesBackWholeCharacters) {
    Tap(kEmailAt);
    // The world has not been stepped since the tap, so the focus must move while the events are
    // handled.
    ASSERT_EQ(input.focusedField(), email);
    Send(Text("ann"));
    Send(Text("\xC3\xA9"));  // é, two bytes
    EXPECT_EQ(email->text, "ann\xC3\xA9");
    // Taking back a single byte would leave a lone 0xC3, which is not valid UTF-8.
    Press(SDLK_BACKSPACE);
    EXPECT_EQ(email->text, "ann");
    Tap(kPasswordAt);
    EXPECT_EQ(input.focusedField(), password);
    Send(Text("pw"));
    EXPECT_EQ(email->text, "ann");
    EXPECT_EQ(password->text, "pw");
}

TEST_F(TextEntryTest, TabMovesBetweenTheFieldsAndShiftTabBack) {
    Tap(kEmailAt);
    Press(SDLK_TAB);
    EXPECT_EQ(input.focusedField(), password);
    Send(Text("pw"));
    EXPECT_EQ(password->text, "pw");
    Press(SDLK_TAB);
    EXPECT_EQ(input.focusedField(), email) << "round again";
    // Press sends no modifiers, so the Shift+Tab press is built by hand.
    SDL_Event back = Key(SDL_KEYDOWN, SDLK_TAB);
    back.key.keysym.mod = KMOD_LSHIFT;
    Send(back);
    Send(Key(SDL_KEYUP, SDLK_TAB));
    EXPECT_EQ(input.focusedField(), password);
    // The step gives the game a frame in which a Tab that leaked through would show.
    world.Step(0.0f);
    EXPECT_FALSE(world.input().GetKeyDown(Key::Tab)) << "the menus' keyboard must not move too";
}

TEST_F(TextEntryTest, KeysTypedIntoAFieldDoNotReachTheGame) {
    Tap(kEmailAt);
    Send(Key(SDL_KEYDOWN, SDLK_w));
    world.Step(0.0f);
    EXPECT_FALSE(world.input().GetKeyDown(Key::W)) << "a letter in a field is no shortcut";
    // The key is released while the field still has the focus, so the later press of W starts
    // afresh.
    Send(Key(SDL_KEYUP, SDLK_w));
    Press(SDLK_ESCAPE);
    world.Step(0.0f);
    EXPECT_FALSE(world.input().GetKeyUp(Key::Escape)) << "the back key only left the field";
    EXPECT_EQ(input.focusedField(), nullptr);
    Send(Key(SDL_KEYDOWN, SDLK_w));
    world.Step(0.0f);
    EXPECT_TRUE(world.input().GetKeyDown(Key::W)) << "without a focused field keys are the game's";
}

TEST_F(TextEntryTest, EnterClicksTheSubmitButtonOnceAndLeavesTheField) {
    Tap(kPasswordAt);
    Send(Text("secret"));
    Press(SDLK_RETURN);
    world.Step(0.0f);
    // A click from the field and another from the menus' own Enter would count 2.
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(input.focusedField(), nullptr);
    EXPECT_FALSE(world.input().GetKeyDown(Key::Enter)) << "the menus must not click a second time";
    EXPECT_FALSE(world.input().GetKeyUp(Key::Enter));
}

TEST_F(TextEntryTest, ATapOutsideEveryFieldDropsTheFocusAndTextGoesNowhere) {
    Tap(kEmailAt);
    // This point is pixel row 40, well above the e-mail field, which covers rows 120 to 160.
    Tap(kNothingAt);
    EXPECT_EQ(input.focusedField(), nullptr);
    Send(Text("lost"));
    EXPECT_EQ(email->text, "");
    EXPECT_EQ(password->text, "");
}

TEST_F(TextEntryTest, APasswordIsDrawnAsDotsAndNeverAsItsText) {
    // The step comes before the drawing so that the frame shows the text just set. No field is
    // tapped in this test, so no caret appears in the pictures.
    const auto drawn = [this] {
        auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
        world.Step(0.0f);
        frame->Draw(world);
        return frame;
    };
    const auto same = [](const HeadlessFrame& a, const HeadlessFrame& b) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color p = a.PixelAt(x, y);
                const SDL_Color q = b.PixelAt(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
            }
        }
        return true;
    };
    TextLabel& style = *password->gameObject().GetComponent<TextLabel>();
    password->text = "abc";
    const auto masked = drawn();
    password->password = false;
    // Three bullets in a plain field must look exactly like the masked "abc". The third frame,
    // with "abc" in the clear, proves that the comparison can tell two texts apart.
    password->text = "\u2022\u2022\u2022";
    const auto dots = drawn();
    password->text = "abc";
    const auto clear = drawn();
    EXPECT_TRUE(same(*masked, *dots));
    EXPECT_FALSE(same(*masked, *clear)) << "the text must show in a plain field";
    EXPECT_EQ(style.text, "") << "the field's label keeps no copy of what is typed";
}

// Text longer than its field stays inside it and shows its end, where the typing goes on.
TEST_F(TextEntryTest, LongTextScrollsWithinItsField) {
    const auto drawn = [this](const char* text) {
        email->text = text;
        auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
        world.Step(0.0f);
        frame->Draw(world);
        return frame;
    };
    // Pixels that differ between two frames in a box of columns on the field's row.
    const auto changed = [](const HeadlessFrame& a, const HeadlessFrame& b, int left, int right) {
        // The field is 40 pixels high around row 140, so these rows stay two pixels inside its
        // edges.
        constexpr int kRowTop = 122;
        constexpr int kRowBottom = 158;
        int count = 0;
        for (int y = kRowTop; y <= kRowBottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const SDL_Color p = a.PixelAt(x, y);
                const SDL_Color q = b.PixelAt(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
            }
        }
        return count;
    };
    // The field spans 800 of 1080 units: pixels 35 to 235 of 270.
    const auto empty = drawn("");
    // The two addresses differ in their last letter alone, so a difference between their frames
    // can only come from the end of the text.
    const auto endsInX = drawn("a.very.long.address.that.goes.on.and.on@example.com.x");
    const auto endsInW = drawn("a.very.long.address.that.goes.on.and.on@example.com.w");
    // The columns checked on either side stop just short of the field's edges at 35 and 235, which
    // leaves room for edge pixels.
    EXPECT_EQ(changed(*empty, *endsInX, 0, 33) + changed(*empty, *endsInX, 237, kWidth - 1), 0)
        << "the text spills out of its field";
    // If the field showed the beginning of the text, both frames would look alike and the count
    // would be 0.
    EXPECT_GT(changed(*endsInX, *endsInW, 150, 235), 10) << "the end of the text is not shown";
}

TEST(FieldTextTest, ShowsTextMaskPlaceholderAndCaret) {
    struct Case {
        const char* text;
        bool secret;
        bool focused;
        const char* shown;
        bool placeholder;
    };
    // Focus hides the placeholder even when the field is empty and leaves the caret alone. The
    // mask counts characters, not bytes: "p\xC3\xA9" is three bytes but shows two dots.
    for (const Case& c : {Case{"", false, false, "E-mail", true}, Case{"", true, true, "|", false},
                          Case{"ann", false, false, "ann", false}, Case{"ann", false, true, "ann|", false},
                          Case{"p\xC3\xA9", true, false, "\u2022\u2022", false},
                          Case{"pw", true, true, "\u2022\u2022|", false}}) {
        InputField field;
        field.text = c.text;
        field.password = c.secret;
        field.placeholder = "E-mail";
        const FieldText::Shown shown = FieldText::Of(field, c.focused);
        EXPECT_EQ(shown.text, c.shown) << c.text;
        EXPECT_EQ(shown.placeholder, c.placeholder) << c.text;
    }
}

}  // namespace
}  // namespace tessera::test
