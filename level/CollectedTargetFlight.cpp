#include "level/CollectedTargetFlight.h"

#include <cstddef>
#include <utility>

#include "level/LevelManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr int kCopySortingOrder = 1;
constexpr float kHorizontalArrival = 0.4f;
constexpr float kVerticalArrival = 0.5f;
constexpr float kArcKey = 0.2f;
constexpr float kArcLow = -2.0f;
constexpr float kArcHigh = 0.5f;
constexpr float kSpeedLow = 0.4f;
constexpr float kSpeedHigh = 0.6f;
// The flight is over once the progress of the step before has reached the vertical arrival.
constexpr float kLanded = 0.5f;
constexpr float kSpinDegreesPerSecond = 1000.0f;
// Interface units across the screen: canvases are laid out for a 1080-wide portrait screen.
constexpr float kCanvasReferenceWidth = 1080.0f;

// The interface canvas an object lies on; canvases tagged "WorldCanvas" hold world objects.
const GameObject* CanvasOf(const GameObject& object) {
    for (const GameObject* above = &object; above != nullptr; above = above->parent()) {
        if (above->CompareTag("WorldCanvas")) return nullptr;
        if (above->name().starts_with("Canvas") || above->CompareTag("Canvas")) return above;
    }
    return nullptr;
}

// Where the object appears in the world. An interface object sits in canvas units from its
// canvas's centre, which is the screen's centre; the copy flies in the world, so it aims at
// the world point drawn under the icon.
Vector3 WorldPointUnder(const GameObject& target) {
    const World& world = target.world();
    const GameObject* canvas = CanvasOf(target);
    const Camera* camera = world.mainCamera();
    if (canvas == nullptr || camera == nullptr) return target.transform().position();
    const Vector3 local = canvas->transform().InverseTransformPoint(target.transform().position());
    const float pixelsPerUnit = static_cast<float>(world.screenWidth()) / kCanvasReferenceWidth;
    return camera->ScreenToWorldPoint(
        {static_cast<float>(world.screenWidth()) * 0.5f + local.x * pixelsPerUnit,
         static_cast<float>(world.screenHeight()) * 0.5f + local.y * pixelsPerUnit});
}

GameObject* Destination(const LevelManager& level, int slot) {
    if (level.targetBlocks > 0) return level.blocksObject.get();
    GameObject* panel = level.ingrObject.get();
    return panel != nullptr ? panel->Find(slot == 0 ? "Ingr1" : "Ingr2") : nullptr;
}

}  // namespace

void CollectedTargetFlight::Launch(LevelManager& level, std::string picture, Vector3 position, Vector3 scale,
                                   int slot) {
    auto& count = level.ingrCountTarget[static_cast<std::size_t>(slot)];
    if (count > 0) --count;
    ++level.copiesInFlight;
    level.ingredientFly = true;

    World& world = level.world();
    GameObject* copy = world.CreateGameObject("CollectedTarget");
    copy->transform().localPosition = position;
    copy->transform().localScale = scale;
    auto& look = copy->AddComponent<SpriteRenderer>(std::move(picture));
    look.sortingLayer = "UI";
    look.sortingOrder = kCopySortingOrder;

    const GameObject* destination = Destination(level, slot);
    const Vector3 target = destination != nullptr ? WorldPointUnder(*destination) : position;
    const float arc = Random::Range(kArcLow, kArcHigh);
    const float speed = Random::Range(kSpeedLow, kSpeedHigh);
    auto& flight = copy->AddComponent<CollectedTargetFlight>();
    flight.level_ = &level;
    flight.StartCoroutine(flight.Fly(
        FlightCurve{{0.0f, position.x}, {kHorizontalArrival, target.x}},
        FlightCurve{{0.0f, position.y}, {kArcKey, position.y + arc}, {kVerticalArrival, target.y}}, speed));
}

Routine CollectedTargetFlight::Fly(FlightCurve horizontal, FlightCurve vertical, float speed) {
    const float start = world().time().time();
    float progress = 0.0f;
    while (progress < kLanded) {
        progress = (world().time().time() - start) * speed;
        transform().localPosition = {horizontal.Evaluate(progress), vertical.Evaluate(progress), 0.0f};
        transform().localRotation += kSpinDegreesPerSecond * world().time().deltaTime();
        co_await WaitForFixedUpdate{};
    }
    Arrive();
}

void CollectedTargetFlight::Arrive() {
    Land();
    if (LevelManager* level = LevelManager::THIS) {
        if (level->gameStatus() == GameState::Playing) level->CheckWinLose();
    }
    world().Destroy(&gameObject());
}

// A copy removed on its way (the board cleared for the map) is no longer in the air either.
void CollectedTargetFlight::OnDestroy() { Land(); }

void CollectedTargetFlight::Land() {
    if (level_ != LevelManager::THIS || level_ == nullptr) return;
    if (level_->copiesInFlight > 0) --level_->copiesInFlight;
    level_->ingredientFly = level_->copiesInFlight > 0;
    level_ = nullptr;
}

}  // namespace tessera
