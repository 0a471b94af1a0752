#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/map/MapCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "tests/desktop/SharedArt.h"
#include "tests/desktop/ShippedLevel.h"
#include "tests/support/GameFixture.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The shipped levels 1 to 40: four areas of the map and the night beyond.
class Scenery : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessFrame> Drawn() {
        auto frame = std::make_unique<HeadlessFrame>(kWidth, kHeight, SharedArt());
        frame->Draw(game.world);
        return frame;
    }
    // Distinct colours (to 1/16 a channel) along a row of the frame.
    static int ColoursAlong(const HeadlessFrame& frame, int y) {
        std::set<std::tuple<int, int, int>> seen;
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color pixel = frame.PixelAt(x, y);
            seen.insert({pixel.r / 16, pixel.g / 16, pixel.b / 16});
        }
        return static_cast<int>(seen.size());
    }

    GameFixture game{1, [](GameFixture& fixture) {
                         for (int level = 1; level <= 40; ++level)
                             fixture.AddLevel(level, ShippedLevel(level));
                     }};
    MousePlayer mouse{game.world, kWidth, kHeight};
    ScreenDriver driver{game.world, mouse};
};

// Up the path the landscape goes from one area to the next, each drawn unlike the last.
TEST_F(Scenery, TheMapChangesAreaAlongThePath) {
    ASSERT_TRUE(driver.ShowMap()) << driver.failure();
    std::vector<std::string> areas;
    for (GameObject* object : game.world.Find("LevelsMap")->children()) {
        if (object->name() == "Background") areas.push_back(object->GetComponent<SpriteRenderer>()->sprite);
    }
    ASSERT_GE(areas.size(), 4u);
    EXPECT_EQ(areas[0], "map/meadow");
    EXPECT_EQ(areas[1], "map/shore");
    EXPECT_EQ(areas[2], "map/forest");
    EXPECT_EQ(areas[3], "map/mountains");

    auto* camera = game.world.Find("Main Camera")->GetComponent<MapCamera>();
    const auto seenAt = [&](int level) {
        camera->SetPosition(game.world.Find("Level" + std::to_string(level))->transform().position().xy());
        return Drawn()->PixelAt(kWidth / 10, kHeight / 2);
    };
    const SDL_Color meadow = seenAt(4);
    const SDL_Color shore = seenAt(14);
    EXPECT_GT(std::abs(meadow.r - shore.r) + std::abs(meadow.g - shore.g) + std::abs(meadow.b - shore.b), 90);
}

// Behind the board a level shows a view of its area, not a flat panel: between the top bar
// and the board a row holds many colours, where the plain gradient holds one.
TEST_F(Scenery, ALevelStandsOnAViewOfItsArea) {
    ASSERT_TRUE(driver.PlayLevel(1, 0.0f)) << driver.failure();
    const LevelManager& level = game.controller();
    const float halfCell = level.squareHeight * level.GameField->transform().lossyScale().y * 0.5f;
    const float boardTop =
        mouse.WindowPointOf(level.GetSquare(0, 0)->transform().position() + Vector3{0.0f, halfCell, 0.0f}).y;
    const int row = static_cast<int>(boardTop) - 12;
    EXPECT_GT(ColoursAlong(*Drawn(), row), 6) << "row " << row;
}

}  // namespace
}  // namespace tessera::test
