/*
 * Switches the scene between the level map and the level itself. EnableMap sets the camera's size
 * and place, widens the view for two tall screen shapes, turns the map, its scrolling and the
 * level on or off, and empties the game field in both directions.
 */
#include <cmath>

#include "level/LevelManager.h"
#include "meta/map/MapCamera.h"
#include "meta/settings/InitScript.h"
#include "platform/IClock.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kMapHalfHeight = 5.3f;
constexpr float kLevelHalfHeight = 6.5f;
// Tall phones need a wider view to fit the board: their aspects (height / width, in
// hundredths) and half-heights.
constexpr long kTallAspect = 206;
constexpr float kTallHalfHeight = 7.6f;
constexpr long kTallestAspect = 217;
constexpr float kTallestHalfHeight = 8.1f;
constexpr float kTallestPanelDrop = -50.0f;
constexpr float kLevelCameraDepth = -10.0f;

// Height over width rounded to hundredths, so 2.17 means 217; 0 for an unset screen.
long AspectHundredths(const World& world) {
    if (world.screenWidth() <= 0) return 0;
    const float aspect = static_cast<float>(world.screenHeight()) / static_cast<float>(world.screenWidth());
    // A screen of 1080 by 2340 gives 2.1667, then 216.67, and so 217.
    return std::lround(aspect * 100.0f);
}

}  // namespace

void LevelManager::EnableMap(bool enable) {
    Camera* camera = world().mainCamera();
    // Set for both directions; the level branch below replaces it with its own size.
    if (camera) camera->orthographicSize = kMapHalfHeight;
    const long aspect = AspectHundredths(world());

    if (enable) {
        if (camera) {
            // Only x is reset, so the camera keeps its height on the map.
            Vector3 position = camera->transform().position();
            position.x = 0.0f;
            camera->transform().SetPosition(position);
        }
    } else {
        InitScript::DateOfExit = InitScript::DateTimeText(world().services().clock->Now());
        GameObject* panel = Level ? Level->Find("Canvas/Panel") : nullptr;
        float halfHeight = kLevelHalfHeight;
        Vector2 panelPosition = Vector2::zero();
        // The match is exact: 1080 by 2220 gives 2.056 and so 206, while an aspect of 200 keeps
        // kLevelHalfHeight and a panel at zero.
        if (aspect == kTallAspect) {
            halfHeight = kTallHalfHeight;
        } else if (aspect == kTallestAspect) {
            halfHeight = kTallestHalfHeight;
            panelPosition.y = kTallestPanelDrop;
        }
        if (camera) camera->orthographicSize = halfHeight;
        // Written for each aspect, zero included, so a drop set earlier does not linger.
        if (panel) panel->transform().SetAnchoredPosition(panelPosition);
    }

    if (camera) {
        if (auto* scrolling = camera->gameObject().GetComponent<MapCamera>()) scrolling->enabled(enable);
    }
    if (LevelsMapGO) LevelsMapGO->SetActive(enable);
    if (Level) Level->SetActive(!enable);
    // Going to the map hides the field; entering a level leaves its active flag as it was and puts
    // the camera back at the origin, undoing any scrolling on the map.
    if (enable) {
        if (GameField) GameField->SetActive(false);
    } else if (camera) {
        camera->transform().SetPosition({0.0f, 0.0f, kLevelCameraDepth});
    }
    if (GameField) {
        for (GameObject* child : GameField->children()) world().Destroy(child);
    }
}

}  // namespace tessera
