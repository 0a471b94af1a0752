#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "meta/menus/MenuLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/desktop/SharedArt.h"
#include "tests/support/GameFixture.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kPixelsPerUnit = 0.5f;  // of the 1080-unit canvas at 540 across

int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The prize wheel, turned part of the way: a round wheel of alternating segments, its corners
// left to the panel, whatever its turn.
TEST(WheelScreen, IsARoundWheelOfSegmentsInsideItsPanel) {
    GameFixture game;
    MousePlayer mouse{game.world, kWidth, kHeight};
    ScreenDriver driver{game.world, mouse};
    ASSERT_TRUE(driver.ShowMap()) << driver.failure();
    MenuLookup::Open(game.world, "GemWheel");
    game.RunFor(1.0f);
    GameObject* disc = MenuLookup::Find(game.world, "GemWheel")->Find("Image/Wheel");
    ASSERT_NE(disc, nullptr);
    disc->transform().localRotation = 27.0f;
    auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
    frame->Draw(game.world);

    const Vector2 centre = mouse.WindowPointOf(*disc);
    const float radius = disc->transform().sizeDelta.x * 0.5f * kPixelsPerUnit;
    const auto at = [&](float share, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return frame->PixelAt(static_cast<int>(centre.x + share * radius * std::cos(radians)),
                              static_cast<int>(centre.y - share * radius * std::sin(radians)));
    };
    // Between the hub and the prizes the segments' warm and cool colours take turns: ten
    // changes round the wheel.
    const auto warm = [&](float degrees) {
        const SDL_Color seen = at(0.35f, degrees);
        return seen.r > seen.b;
    };
    int changes = 0;
    for (float degrees = 1.0f; degrees <= 360.0f; degrees += 1.0f) {
        if (warm(degrees) != warm(degrees - 1.0f)) ++changes;
    }
    EXPECT_EQ(changes, 10);
    // Beyond the rim, where a turned square's corners would reach, the panel shows.
    constexpr SDL_Color kPanel{0xFF, 0xF6, 0xE8, 255};
    for (float degrees : {45.0f, 135.0f, 225.0f, 315.0f})
        EXPECT_LT(Distance(at(1.2f, degrees), kPanel), 30) << degrees << " degrees";
}

}  // namespace
}  // namespace tessera::test
