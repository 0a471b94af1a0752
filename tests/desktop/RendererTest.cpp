/*
 * Draws small worlds into a HeadlessFrame and checks single pixels for the expected colours. The
 * Rendering fixture supplies a world with a camera; Square adds sprites, Drawn steps the world and
 * renders it, and Seen turns a world point back into a pixel. Interface tests work in canvas units
 * instead, where the view is 1080 wide and y runs up from the centre. The last test goes through
 * RenderToPng and reads the file back.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/desktop/sdl/HeadlessFrame.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"
#include "tests/desktop/CaseName.h"
#include "tests/desktop/SharedArt.h"

namespace tessera::test {
namespace {

// Each fills one channel and leaves the others at zero, so even the widest tolerance used here
// cannot mistake one for another.
constexpr Color kRed{1.0f, 0.0f, 0.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f};

// Compares red, green and blue separately, each within the tolerance in 0 to 255 steps; alpha is
// ignored.
bool NearWithin(SDL_Color pixel, Color expected, int tolerance) {
    const auto close = [tolerance](int actual, float wanted) {
        return std::abs(actual - static_cast<int>(wanted * 255.0f)) <= tolerance;
    };
    return close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b);
}

bool Near(SDL_Color pixel, Color expected) { return NearWithin(pixel, expected, 12); }

std::string Describe(SDL_Color pixel) {
    return "(" + std::to_string(pixel.r) + ", " + std::to_string(pixel.g) + ", " + std::to_string(pixel.b) +
           ")";
}

// A 270 x 480 frame (the reference aspect, so the view is the whole frame) looking at a
// camera with a half-height of 5 units: 48 pixels to the unit.
class Rendering : public ::testing::Test {
protected:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;
    // 480 pixels over a visible height of 2 * 5 units. It must change together with kHeight or the
    // camera's orthographicSize.
    static constexpr float kPixelsPerUnit = 48.0f;

    Rendering() : world(Services{.log = &log}) {
        GameObject* eye = world.CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().localPosition = {cameraAt.x, cameraAt.y, -10.0f};
        eye->AddComponent<Camera>().orthographicSize = 5.0f;
    }

    // The position is local, so under a parent it is subject to the parent's turn and scale. The
    // sprite is returned so that a test can set its sorting before drawing.
    SpriteRenderer& Square(Color colour, Vector3 at, GameObject* parent = nullptr) {
        GameObject* object = world.CreateGameObject("Square", parent);
        object->transform().localPosition = at;
        auto& sprite = object->AddComponent<SpriteRenderer>("ui/white");
        sprite.color = colour;
        return sprite;
    }

    // The pixel (from the top left) that shows a world point.
    SDL_Color Seen(const HeadlessFrame& frame, Vector2 point) const {
        const float x = kWidth * 0.5f + (point.x - cameraAt.x) * kPixelsPerUnit;
        // World y runs up and pixel y runs down, hence the minus. The point (4, 4) lands at x =
        // 135 + 2 * 48 = 231 and y = 240 - 3 * 48 = 96. This holds only for a frame of the default
        // size with the camera still at cameraAt.
        const float y = kHeight * 0.5f - (point.y - cameraAt.y) * kPixelsPerUnit;
        return frame.PixelAt(static_cast<int>(x), static_cast<int>(y));
    }

    std::unique_ptr<HeadlessFrame> Drawn(int width = kWidth, int height = kHeight,
                                         const GameObject* pressed = nullptr) {
        auto frame = std::make_unique<HeadlessFrame>(width, height, SharedArt());
        // A step of zero seconds lets the world take in what the test has just built without
        // moving time on.
        world.Step(0.0f);
        frame->Draw(world, pressed);
        return frame;
    }

    // Being off the origin, it makes a draw that ignored the camera's position miss the expected
    // pixels.
    const Vector2 cameraAt{2.0f, 1.0f};
    // Must stay declared above world, which receives its address while being built and is
    // destroyed before it.
    MemoryLog log;
    World world;
};

TEST_F(Rendering, SpritesAppearWhereTheCameraPutsThem) {
    Square(kRed, {2.0f, 1.0f, 0.0f});
    Square(kGreen, {4.0f, 4.0f, 0.0f});
    GameObject* turned = world.CreateGameObject("Turned");
    turned->transform().localPosition = {0.0f, -2.0f, 0.0f};
    turned->transform().localRotation = 90.0f;
    turned->transform().localScale = {2.0f, 2.0f, 1.0f};
    // One unit along the parent's x, turned a quarter to the left and doubled: 2 units up.
    Square(kBlue, {1.0f, 0.0f, 0.0f}, turned);

    const auto drawn = Drawn();
    const HeadlessFrame& frame = *drawn;
    EXPECT_PRED2(Near, Seen(frame, {2.0f, 1.0f}), kRed) << Describe(Seen(frame, {2.0f, 1.0f}));
    // Off the centre but inside the square, which spans 3.5 to 4.5 on both axes.
    EXPECT_PRED2(Near, Seen(frame, {4.3f, 3.7f}), kGreen);
    EXPECT_PRED2(Near, Seen(frame, {0.0f, 0.0f}), kBlue);
    // The doubled square spans two units, so its edge is a unit from its centre.
    EXPECT_PRED2(Near, Seen(frame, {0.9f, 0.0f}), kBlue);
    EXPECT_FALSE(Near(Seen(frame, {-1.2f, 0.0f}), kBlue));
    // Lies in the gap between the red square, which ends at 2.5, 1.5, and the green one, which
    // starts at 3.5, 3.5.
    EXPECT_FALSE(Near(Seen(frame, {3.0f, 2.6f}), kRed));
}

TEST_F(Rendering, ACanvasTaggedAsWorldCanvasHoldsWorldObjects) {
    GameObject* scores = world.CreateGameObject("CanvasScore");
    // With this tag, the child's position is read in world units through the camera, not in canvas
    // units.
    scores->SetTag("WorldCanvas");
    Square(kGreen, {4.0f, 4.0f, 0.0f}, scores);
    const auto drawn = Drawn();
    EXPECT_PRED2(Near, Seen(*drawn, {4.0f, 4.0f}), kGreen);
}

struct CoverCase {
    const char* what;
    std::string firstLayer;
    int firstOrder;
    float firstDepth;
    std::string secondLayer;
    int secondOrder;
    float secondDepth;
    // True when the first square, the red one, must hide the second.
    bool firstOnTop;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.what; }

// Rendering is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Covering : public Rendering, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covering, DrawOrderDecidesWhichPictureShows) {
    const CoverCase& c = GetParam();
    // Both squares sit on the same spot and cover each other fully, so the centre pixel shows the
    // winner. The red one is always created first, which matters when all the keys are equal.
    SpriteRenderer& first = Square(kRed, {2.0f, 1.0f, c.firstDepth});
    first.sortingLayer = c.firstLayer;
    first.sortingOrder = c.firstOrder;
    SpriteRenderer& second = Square(kBlue, {2.0f, 1.0f, c.secondDepth});
    second.sortingLayer = c.secondLayer;
    second.sortingOrder = c.secondOrder;
    const auto frame = Drawn();
    EXPECT_PRED2(Near, Seen(*frame, {2.0f, 1.0f}), c.firstOnTop ? kRed : kBlue) << c.what;
}

// The keys apply in turn: layer, then order, then depth with the smaller z in front, then creation
// with the later one in front. For example, order 1 at z = 5 still covers order 0 at z = -5.
INSTANTIATE_TEST_SUITE_P(
    Rules, Covering,
    ::testing::Values(CoverCase{"same keys: the later one", "Default", 0, 0.0f, "Default", 0, 0.0f, false},
                      CoverCase{"higher sorting order", "Default", 2, 0.0f, "Default", 1, 0.0f, true},
                      CoverCase{"order beats depth", "Default", 1, 5.0f, "Default", 0, -5.0f, true},
                      CoverCase{"nearer depth", "Default", 0, -1.0f, "Default", 0, 0.0f, true},
                      CoverCase{"farther depth loses to creation", "Default", 0, 1.0f, "Default", 0, 0.0f,
                                false},
                      CoverCase{"layer beats order", "UI", 0, 0.0f, "Default", 9, 0.0f, true}),
    CaseName());

TEST_F(Rendering, InterfaceIsLetterboxedAndDrawnOverTheWorld) {
    // Even a high sorting order does not lift a world sprite above the interface.
    Square(kRed, {2.0f, 1.0f, 0.0f}).sortingOrder = 50;
    GameObject* canvas = world.CreateGameObject("CanvasGlobal");
    GameObject* element = world.CreateGameObject("Element", canvas);
    element->transform().SetAnchoredPosition({0.0f, 0.0f});
    element->transform().sizeDelta = {200.0f, 200.0f};
    element->AddComponent<SpriteRenderer>("ui/white").color = kGreen;
    GameObject* corner = world.CreateGameObject("Corner", canvas);
    // In canvas units its square spans x 340 to 540 and y -960 to -760, which fits it exactly into
    // the view's bottom right corner.
    corner->transform().SetAnchoredPosition({440.0f, -860.0f});
    corner->transform().sizeDelta = {200.0f, 200.0f};
    corner->AddComponent<SpriteRenderer>("ui/white").color = kBlue;

    // Twice as wide as the reference: a 270 x 480 view in the middle, bars either side.
    const auto drawn = Drawn(540, 480);
    const HeadlessFrame& frame = *drawn;
    // After the draw the world reports the size of the view, not of the 540 pixel wide frame.
    EXPECT_EQ(world.screenWidth(), 270);
    EXPECT_EQ(world.screenHeight(), 480);
    const float scale = 270.0f / 1080.0f;
    EXPECT_PRED2(Near, frame.PixelAt(270, 240), kGreen);  // covers the world's red square
    // A canvas unit is a quarter of a pixel here, so the corner's centre is at (270 + 110, 240 +
    // 215) = (380, 455).
    EXPECT_PRED2(
        Near, frame.PixelAt(static_cast<int>(270 + 440 * scale), static_cast<int>(240 + 860 * scale)), kBlue);
    // 320 is 20 units left of the corner's edge at 340, so blue here would mean the square is too
    // large or misplaced.
    EXPECT_FALSE(
        Near(frame.PixelAt(static_cast<int>(270 + 320 * scale), static_cast<int>(240 + 860 * scale)), kBlue));
    const SDL_Color bar = frame.PixelAt(20, 240);
    EXPECT_LT(bar.r + bar.g + bar.b, 80) << "bars stay dark: " << Describe(bar);
}

TEST_F(Rendering, BarsFillFromTheLeftAndButtonsShowTheirState) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    GameObject* bar = world.CreateGameObject("Bar", canvas);
    bar->transform().SetAnchoredPosition({0.0f, 400.0f});
    bar->transform().sizeDelta = {800.0f, 80.0f};
    bar->AddComponent<SpriteRenderer>("ui/white").color = kGreen;
    bar->AddComponent<FillBar>().SetFillAmount(0.5f);
    // The buttons are 200 units tall and stand 300 apart, so no sample point can fall on a
    // neighbour.
    const auto button = [&](float y, bool interactable) {
        GameObject* object = world.CreateGameObject("Button", canvas);
        object->transform().SetAnchoredPosition({0.0f, y});
        object->transform().sizeDelta = {400.0f, 200.0f};
        object->AddComponent<SpriteRenderer>("ui/white").color = kRed;
        object->AddComponent<Button>().interactable = interactable;
        return object;
    };
    button(0.0f, true);
    GameObject* pressed = button(-300.0f, true);
    button(-600.0f, false);

    const auto drawn = Drawn(kWidth, kHeight, pressed);
    const HeadlessFrame& frame = *drawn;
    // Canvas units to frame pixels: 0.25 is 270 / 1080. The point (-300, 400) becomes pixel (60,
    // 140).
    const auto at = [&frame](float x, float y) {
        return frame.PixelAt(static_cast<int>(kWidth * 0.5f + x * 0.25f),
                             static_cast<int>(kHeight * 0.5f - y * 0.25f));
    };
    // The bar spans -400 to 400, so half filled from the left it ends at 0: -300 is inside the
    // fill and 300 is past it.
    EXPECT_PRED2(Near, at(-300.0f, 400.0f), kGreen);
    EXPECT_FALSE(Near(at(300.0f, 400.0f), kGreen));
    EXPECT_PRED2(Near, at(0.0f, 0.0f), kRed);
    const SDL_Color held = at(0.0f, -300.0f);
    EXPECT_GT(held.r, 150);
    EXPECT_LT(held.r, 240) << "a pressed button is darker";
    // At full size the button would reach x = 200, so losing the held colour at 195 shows that it
    // has shrunk.
    EXPECT_FALSE(Near(at(195.0f, -300.0f), Color{held.r / 255.0f, 0.0f, 0.0f})) << "and smaller";
    const SDL_Color greyed = at(0.0f, -600.0f);
    // The sprite's own colour is red, so nearly equal channels show that the colour was drained,
    // not just dimmed.
    EXPECT_NEAR(greyed.r, greyed.g, 4) << Describe(greyed);
    EXPECT_NEAR(greyed.g, greyed.b, 4) << Describe(greyed);
}

TEST_F(Rendering, LabelsShowTheirTextInItsColourAndOutline) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    GameObject* object = world.CreateGameObject("Label", canvas);
    auto& label = object->AddComponent<TextLabel>("MMM");
    // In canvas units, so about 50 pixels in this frame.
    label.fontSize = 200;
    label.color = kGreen;
    label.outline = true;
    label.outlineColor = kBlue;
    const auto drawn = Drawn();
    const HeadlessFrame& frame = *drawn;
    int text = 0;
    int outline = 0;
    // The scanned block surrounds the frame's centre, where a label without a set position is
    // drawn.
    for (int y = 200; y < 280; ++y) {
        for (int x = 40; x < 230; ++x) {
            // The wider tolerances also count softened pixels at the glyph edges, which blend
            // text, outline and background.
            text += NearWithin(frame.PixelAt(x, y), kGreen, 40) ? 1 : 0;
            outline += NearWithin(frame.PixelAt(x, y), kBlue, 60) ? 1 : 0;
        }
    }
    EXPECT_GT(text, 600);
    EXPECT_GT(outline, 100);
}

TEST_F(Rendering, UnknownNamesDrawAPlaceholderAndWarnOnceEmptyNamesDrawFlat) {
    world.CreateGameObject("Mystery")->AddComponent<SpriteRenderer>("nobody/painted_this");
    GameObject* unnamed = world.CreateGameObject("Unnamed");
    unnamed->transform().localPosition = {1.0f, 1.0f, 0.0f};
    unnamed->AddComponent<SpriteRenderer>("").color = kGreen;
    GameObject* canvas = world.CreateGameObject("Canvas");
    GameObject* dim = world.CreateGameObject("Dim", canvas);
    dim->transform().SetAnchoredPosition({0.0f, -600.0f});
    dim->transform().sizeDelta = {1080.0f, 200.0f};
    dim->AddComponent<SpriteRenderer>("").color = kBlue;
    // Puts the Mystery sprite at the frame's centre. Seen still assumes cameraAt, so the pixels
    // below are worked out from the centre by hand: the point (1, 1) is 48 right and 48 up.
    world.mainCamera()->transform().localPosition = {0.0f, 0.0f, -10.0f};
    const auto frame = Drawn();
    // A second draw on the same frame meets the unknown name again, yet the log must still hold a
    // single warning.
    frame->Draw(world);
    EXPECT_GT(frame->PixelAt(kWidth / 2, kHeight / 2).r, 200);
    EXPECT_FALSE(Near(frame->PixelAt(kWidth / 2 + 48, kHeight / 2 - 48), kGreen));
    EXPECT_PRED2(Near, frame->PixelAt(10, kHeight / 2 + 150), kBlue);
    int warnings = 0;
    for (const auto& entry : log.Entries()) warnings += entry.level == LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(Rendering, ScreenshotIsAPngOfTheFrame) {
    Square(kGreen, {2.0f, 1.0f, 0.0f});
    // RenderToPng is called directly here, so the step that Drawn would take has to be made by the
    // test.
    world.Step(0.0f);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tessera_render_test.png";
    ASSERT_TRUE(RenderToPng(world, kWidth, kHeight, path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the bytes in memory as red, green, blue, alpha on any platform, whatever format
    // the loader chose.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond four bytes a
    // pixel.
    const auto* centre =
        static_cast<const Uint8*>(pixels->pixels) + (kHeight / 2) * pixels->pitch + (kWidth / 2) * 4;
    // The outer parentheses keep the macro from splitting the braces' commas into separate
    // arguments.
    EXPECT_PRED2(Near, (SDL_Color{centre[0], centre[1], centre[2], centre[3]}), kGreen);
    EXPECT_EQ(pixels->w, kWidth);
    // The conversion made a new surface, so both it and the loaded one have to be freed.
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tessera::test
