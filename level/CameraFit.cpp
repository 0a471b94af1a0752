/*
 * Sets the main camera's orthographic size, which is half the visible height in world units. Both
 * level events start the same coroutine, which picks the map or the board formula by the game
 * status. For a board it first waits for pieces, then measures their spread into the fields that
 * the formula reads.
 */
#include "level/CameraFit.h"

#include <algorithm>
#include <limits>

#include "board/Item.h"
#include "level/LevelManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WaitWhile.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The map is 8 units wide.
constexpr float kMapWidth = 8.0f;
// Room beside the board, and above and below it for the top and bottom bars.
constexpr float kSideMargin = 1.5f;
constexpr float kBarsHeight = 5.0f;
constexpr float kBarsMargin = 0.5f;
// A tiny board still shows a comfortable piece size.
constexpr float kSmallestSize = 4.0f;

}  // namespace

void AspectCamera::OnEnable() {
    LevelManager::OnMapState.Subscribe(this, [this] { UpdateAspect(); });
    LevelManager::OnEnterGame.Subscribe(this, [this] { UpdateAspect(); });
}

void AspectCamera::OnDisable() {
    LevelManager::OnMapState.Unsubscribe(this);
    LevelManager::OnEnterGame.Unsubscribe(this);
}

void AspectCamera::UpdateAspect() { StartCoroutine(Wait()); }

// On a 1080 by 1920 screen this is 8 / 1080 * 1920 * 0.5, about 7.1. A width of zero would divide
// by zero, so Wait tests it first.
float AspectCamera::MapSize(float screenWidth, float screenHeight) {
    return kMapWidth / screenWidth * screenHeight * 0.5f;
}

// The largest of the three needs wins. An extent of 8 by 8 on a 1080 by 1920 screen needs about
// 7.1 + 1.5 = 8.6 for its width and (8 + 5) * 0.5 + 0.5 = 7 for its height, so the size is 8.6.
float AspectCamera::BoardSize(float extentWidth, float extentHeight, float screenWidth, float screenHeight) {
    const float byWidth = extentWidth * screenHeight / screenWidth * 0.5f + kSideMargin;
    const float byHeight = (extentHeight + kBarsHeight) * 0.5f + kBarsMargin;
    return std::max({byWidth, byHeight, kSmallestSize});
}

Routine AspectCamera::Wait() {
    co_await WaitWhile([] { return LevelManager::THIS == nullptr; });
    const auto screenWidth = static_cast<float>(world().screenWidth());
    const auto screenHeight = static_cast<float>(world().screenHeight());
    Camera* camera = world().mainCamera();
    if (LevelManager::THIS->gameStatus() == GameState::Map) {
        if (camera && screenWidth > 0.0f) camera->orthographicSize = MapSize(screenWidth, screenHeight);
        co_return;
    }
    // The null test comes first because the level manager may go away during this wait.
    co_await WaitWhile(
        [] { return LevelManager::THIS == nullptr || LevelManager::THIS->GetItems().empty(); });
    // A board whose cells all lack pieces has no extent: the previous size stays.
    if (!MeasureField()) co_return;
    // Asked for again, since the main camera may have changed while the coroutine waited.
    camera = world().mainCamera();
    if (camera && screenWidth > 0.0f) {
        camera->orthographicSize = BoardSize(fielgWidth, fieldHeight, screenWidth, screenHeight);
    }
}

bool AspectCamera::MeasureField() {
    // The bounds start inside out, so the first piece replaces all four.
    constexpr float kFar = std::numeric_limits<float>::max();
    float minX = kFar;
    float maxX = -kFar;
    float minY = kFar;
    float maxY = -kFar;
    bool found = false;
    for (const Item* piece : LevelManager::THIS->GetItems()) {
        if (piece == nullptr) continue;
        const Vector3 at = piece->transform().position();
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
        found = true;
    }
    if (!found) return false;
    // Measured between piece centres: a single piece gives 0 by 0, and BoardSize then falls back
    // to its smallest size.
    fieldHeight = maxY - minY;
    fielgWidth = maxX - minX;
    fieldRect = {minX, maxY, fielgWidth, fieldHeight};
    fraq = std::max(fielgWidth, fieldHeight);
    return true;
}

}  // namespace tessera
