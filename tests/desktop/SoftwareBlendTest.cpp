/*
 * Draws one small world twice, with HeadlessFrame and through SdlRenderer on SDL's plain software
 * renderer, and compares the two images pixel by pixel. A parameter lists the sprites to place in
 * the world or on a canvas. The test builds them, steps the world once without advancing time,
 * draws both frames from that one state and keeps the largest colour difference, which must stay
 * within kTolerance.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/desktop/sdl/HeadlessFrame.h"
#include "app/desktop/sdl/SdlRenderer.h"
#include "app/desktop/sdl/SurfacePtr.h"
#include "app/render/Letterbox.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "tests/desktop/CaseName.h"
#include "tests/desktop/SharedArt.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// SDL's blends and ours round differently; a misplaced or wrongly blended picture is off by
// far more.
constexpr int kTolerance = 4;

// In the world, or, given a size in reference units, on a canvas at `at` (nine-sliced).
struct Sprite {
    const char* picture;
    Vector3 at;
    float turn;
    Vector2 scale;
    Color colour;
    // Zero, the default, means a sprite in the world; the test looks at x alone to choose.
    Vector2 canvasSize{0.0f, 0.0f};
};

struct BlendCase {
    const char* what;
    std::vector<Sprite> sprites;
};

// GoogleTest prints a parameter through this operator, so a failure names its case in words.
std::ostream& operator<<(std::ostream& out, const BlendCase& blend) { return out << blend.what; }

// The frame drawn as SDL's software renderer draws it by itself: the renderer is not given
// its surface, so none of the drawing goes around it.
SurfacePtr DrawnBySdlAlone(World& world) {
    // PixelOf relies on the four bytes per pixel of this format. The software renderer draws into
    // the surface without owning it, so the pixels outlive the renderer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    {
        // The inner block ends the drawer's life before SDL_DestroyRenderer, so its destructor
        // still finds a live renderer.
        SdlRenderer drawer(renderer, SharedArt());
        const Letterbox letterbox(kWidth, kHeight);
        WorldScope scope(world);
        world.SetScreenSize(kWidth, kHeight);
        drawer.Draw(world, letterbox, nullptr);
        // SDL may hold draw commands in a queue; presenting flushes them into the surface before
        // it is read.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

SDL_Color PixelOf(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes and not as y *
    // width pixels.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    SDL_Color colour;
    SDL_GetRGBA(pixel, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

class SoftwareBlend : public ::testing::TestWithParam<BlendCase> {};

// The headless frame shades, blits and turns pictures itself; every pixel must stay what
// SDL alone would have drawn.
TEST_P(SoftwareBlend, DrawsWhatSdlAloneDraws) {
    MemoryLog log;
    World world(Services{.log = &log});
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().localPosition = {0.0f, 0.0f, -10.0f};
    eye->AddComponent<Camera>().orthographicSize = 5.0f;
    GameObject* canvas = world.CreateGameObject("Canvas");
    for (const Sprite& sprite : GetParam().sprites) {
        const bool onCanvas = sprite.canvasSize.x > 0.0f;
        GameObject* object = world.CreateGameObject(sprite.picture, onCanvas ? canvas : nullptr);
        object->transform().localPosition = sprite.at;
        if (onCanvas) object->transform().sizeDelta = sprite.canvasSize;
        object->transform().localRotation = sprite.turn;
        object->transform().localScale = {sprite.scale.x, sprite.scale.y, 1.0f};
        object->AddComponent<SpriteRenderer>(sprite.picture).color = sprite.colour;
    }
    world.Step(0.0f);
    HeadlessFrame ours(kWidth, kHeight, SharedArt());
    ours.Draw(world);
    // The world is not stepped between the two drawings, so both show the same moment.
    const SurfacePtr sdl = DrawnBySdlAlone(world);

    int worst = 0;
    int worstX = 0;
    int worstY = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color a = ours.PixelAt(x, y);
            const SDL_Color b = PixelOf(*sdl, x, y);
            // The worst channel decides, so an error in one colour is not averaged away: (10, 20,
            // 30) against (12, 19, 35) is off by 5 and fails. Alpha is not compared.
            const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (off > worst) {
                worst = off;
                worstX = x;
                worstY = y;
            }
        }
    }
    EXPECT_LE(worst, kTolerance) << "at " << worstX << ", " << worstY;
}

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Fractional positions and scales put picture edges between pixels, where rounding shows. The
// shade at z -1 is nearer to the camera at -10 than the piece it darkens. The last panel is 700
// units wide around x 300, so its right edge at 650 passes the half width of 540 of a 1080-unit
// canvas.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SoftwareBlend,
    ::testing::Values(
        BlendCase{"pieces off the pixel grid",
                  {{"piece/colorbomb", {0.37f, 0.21f, 0.0f}, 0.0f, {1.13f, 0.91f}, kWhite},
                   {"ui/star", {-1.49f, 2.06f, 0.0f}, 0.0f, {0.7f, 0.7f}, kWhite}}},
        BlendCase{"a tinted, fading piece",
                  {{"piece/colorbomb", {0.2f, -0.6f, 0.0f}, 0.0f, {1.0f, 1.0f}, {0.5f, 0.8f, 1.0f, 0.7f}}}},
        BlendCase{"a shade over the whole view",
                  {{"piece/colorbomb", {0.0f, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, kWhite},
                   {"ui/white", {0.0f, 0.0f, -1.0f}, 0.0f, {40.0f, 40.0f}, {0.0f, 0.0f, 0.0f, 0.6f}}}},
        BlendCase{"pictures turned by quarter turns",
                  {{"outline/edge", {-1.13f, 1.37f, 0.0f}, 90.0f, {1.07f, 1.0f}, kWhite},
                   {"outline/edge", {1.41f, 1.29f, 0.0f}, 180.0f, {0.93f, 1.11f}, kWhite},
                   {"outline/outer_corner", {-0.77f, -1.53f, 0.0f}, -90.0f, {1.0f, 1.0f}, kWhite},
                   {"ui/hand", {1.2f, -1.1f, 0.0f}, 270.0f, {0.8f, 1.3f}, kWhite}}},
        BlendCase{"translucent tinted panels, one cut by the view's edge",
                  {{"piece/colorbomb", {0.0f, 3.5f, 0.0f}, 0.0f, {1.0f, 1.0f}, kWhite},
                   {"ui/panel",
                    {0.0f, 700.0f, 0.0f},
                    0.0f,
                    {1.0f, 1.0f},
                    {0.33f, 0.28f, 0.72f, 0.9f},
                    {1040.0f, 320.0f}},
                   {"ui/panel",
                    {300.0f, -880.0f, 0.0f},
                    0.0f,
                    {1.0f, 1.0f},
                    {1.0f, 1.0f, 1.0f, 0.5f},
                    {700.0f, 300.0f}}}}),
    CaseName());

}  // namespace
}  // namespace tessera::test
