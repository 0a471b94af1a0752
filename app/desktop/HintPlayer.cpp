#include "app/desktop/HintPlayer.h"

#include "app/render/InterfaceHitTest.h"
#include "app/render/SceneDrawList.h"
#include "app/render/ViewMapping.h"
#include "board/Item.h"
#include "hints/AI.h"
#include "level/LevelManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// A player looks at a settled board a moment before moving.
constexpr int kSettleFrames = 20;

const GameObject* CanvasOf(const GameObject& element) {
    for (const GameObject* object = &element; object != nullptr; object = object->parent()) {
        if (SceneDrawList::IsCanvas(*object)) return object;
    }
    return nullptr;
}

}  // namespace

HintPlayer::HintPlayer(World& world, int windowWidth, int windowHeight)
    : world_(world),
      letterbox_(windowWidth, windowHeight),
      windowSize_{static_cast<float>(windowWidth), static_cast<float>(windowHeight)} {
    world_.SetScreenSize(letterbox_.view().w, letterbox_.view().h);
    world_.input().SetPointerOverUiQuery([this] {
        return InterfaceHitTest::ElementAt(world_, letterbox_, world_.input().mousePosition()) != nullptr;
    });
}

HintPlayer::~HintPlayer() { world_.input().SetPointerOverUiQuery({}); }

Vector2 HintPlayer::WindowPointOf(Vector3 worldPoint) const {
    const Camera* camera = world_.mainCamera();
    const Vector2 screen = camera != nullptr ? camera->WorldToScreenPoint(worldPoint) : Vector2{};
    const PixelRect& view = letterbox_.view();
    return {static_cast<float>(view.x) + screen.x, static_cast<float>(view.y + view.h) - screen.y};
}

Vector2 HintPlayer::WindowPointOf(const GameObject& element) const {
    const GameObject* canvas = CanvasOf(element);
    if (canvas == nullptr) return WindowPointOf(element.transform().position());
    return ViewMapping(world_, letterbox_).Place(element, canvas, {}).centre;
}

void HintPlayer::Click(const GameObject& element) {
    const Vector2 at = WindowPointOf(element);
    Press(at);
    Release(at);
}

void HintPlayer::PlayHintStep() {
    switch (phase_) {
        case Phase::Waiting:
            stillFrames_ = BoardIsStill() ? stillFrames_ + 1 : 0;
            if (stillFrames_ < kSettleFrames || !AimAtHint()) return;
            stillFrames_ = 0;
            MoveTo(from_);
            Press(from_);
            phase_ = Phase::Pressed;
            break;
        case Phase::Pressed:
            MoveTo(to_);
            phase_ = Phase::Dragged;
            break;
        case Phase::Dragged:
            Release(to_);
            phase_ = Phase::Waiting;
            ++movesPlayed_;
            break;
    }
}

bool HintPlayer::BoardIsStill() const {
    const LevelManager* level = LevelManager::THIS;
    return level != nullptr && level->gameStatus() == GameState::Playing && !level->DragBlocked() &&
           level->IsAllItemsFallDown();
}

bool HintPlayer::AimAtHint() {
    AI* finder = AI::THIS;
    if (finder == nullptr || !finder->FindMove() || !finder->tipItem ||
        finder->vDirection == Vector3::zero()) {
        return false;
    }
    const LevelManager& level = *LevelManager::THIS;
    const GameObject* board = level.GameField.get();
    const float cell = level.squareWidth * (board != nullptr ? board->transform().lossyScale().x : 1.0f);
    const Vector3 piece = finder->tipItem->transform().position();
    from_ = WindowPointOf(piece);
    to_ = WindowPointOf(piece + finder->vDirection * cell);
    return true;
}

}  // namespace tessera
