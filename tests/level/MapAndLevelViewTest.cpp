/*
 * Checks what the player sees when the game changes between map and level: which objects are
 * active, where the camera stands and how much it shows. The first test varies the screen height
 * and reads the fitted half-height and panel offset. The second goes to the level and back, moving
 * the camera away before each change so that the repositioning can be observed. The last covers
 * the text form used for the stored exit time.
 */
#include <gtest/gtest.h>

#include "level/CameraFit.h"
#include "level/LevelManager.h"
#include "meta/map/MapCamera.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

constexpr const char* kLevel = "SIZE 3/3\nLIMIT 0/20\n";

// The results do not follow the aspect smoothly: 2280 / 1080 = 2.11 lies between 2.06 and 2.17,
// yet it gets the same 6.5 as 1.78. Particular aspects are matched, with 6.5 for the others tried
// here.
struct AspectCase {
    int screenHeight;  // on a 1080 pixel wide screen
    float halfHeight;
    float panelY;
};

TEST(MapAndLevelView, LevelCameraFitsTheScreenAspect) {
    for (const AspectCase& aspect : {AspectCase{2340, 8.1f, -50.0f},   // 2.17
                                     AspectCase{2220, 7.6f, 0.0f},     // 2.06
                                     AspectCase{1920, 6.5f, 0.0f},     // 1.78
                                     AspectCase{2280, 6.5f, 0.0f}}) {  // 2.11
        GameFixture game;
        game.AddLevel(1, kLevel);
        game.world.SetScreenSize(1080, aspect.screenHeight);
        game.controller().gameStatus(GameState::PrepareGame);

        Camera* camera = game.world.mainCamera();
        EXPECT_FLOAT_EQ(camera->orthographicSize, aspect.halfHeight) << aspect.screenHeight;
        GameObject* panel = game.controller().Level->Find("Canvas/Panel");
        EXPECT_EQ(panel->transform().anchoredPosition(), (Vector2{0.0f, aspect.panelY}))
            << aspect.screenHeight;
    }
}

TEST(MapAndLevelView, SwitchesBetweenTheMapAndTheLevel) {
    GameFixture game;
    game.AddLevel(1, kLevel);
    LevelManager& controller = game.controller();
    Camera* camera = game.world.mainCamera();
    // The camera fitter replaces the view's preset half-height at once; this test is about the preset.
    camera->gameObject().GetComponent<AspectCamera>()->enabled(false);
    camera->transform().SetPosition({3.0f, 7.0f, -10.0f});
    const MapCamera* scrolling = camera->gameObject().GetComponent<MapCamera>();
    ASSERT_NE(scrolling, nullptr);

    controller.gameStatus(GameState::PrepareGame);
    EXPECT_FALSE(controller.LevelsMapGO->activeSelf());
    EXPECT_TRUE(controller.Level->activeSelf());
    EXPECT_FALSE(scrolling->enabled());
    EXPECT_EQ(camera->transform().position(), (Vector3{0.0f, 0.0f, -10.0f}));
    // The exit time is already stored on entering the level, and it comes from the fixture's
    // clock, so the text can be compared exactly.
    EXPECT_EQ(InitScript::DateOfExit.get(), InitScript::DateTimeText(game.clock.Now()));

    ASSERT_TRUE(game.RunUntil(GameState::WaitForPopup, 5.0f));
    EXPECT_TRUE(controller.GameField->activeSelf());
    // Gives the field a child that must be gone after the return to the map, so no cell of this
    // level is left for the next.
    game.world.CreateGameObject("leftover cell", controller.GameField.get());
    camera->transform().SetPosition({3.0f, 7.0f, -10.0f});

    controller.gameStatus(GameState::Map);
    EXPECT_TRUE(controller.LevelsMapGO->activeSelf());
    EXPECT_FALSE(controller.Level->activeSelf());
    EXPECT_FALSE(controller.GameField->activeSelf());
    EXPECT_EQ(controller.GameField->childCount(), 0);
    EXPECT_TRUE(scrolling->enabled());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.3f);
    // The return to the map centres the camera sideways but keeps its height: x goes from 3 to 0,
    // while y stays 7.
    EXPECT_EQ(camera->transform().position(), (Vector3{0.0f, 7.0f, -10.0f}));
}

TEST(MapAndLevelView, ExitTimeIsIsoUtcText) {
    // The count is 20810 whole days and 43445 seconds, which is 12 hours, 4 minutes and 5 seconds.
    // The single-digit parts show the padding with zeros.
    const auto moment = std::chrono::system_clock::time_point{std::chrono::seconds{1798027445}};
    EXPECT_EQ(InitScript::DateTimeText(moment), "2026-12-23T12:04:05Z");
}

}  // namespace
}  // namespace tessera
