/*
 * Turns the hint finder's suggestion into a press, a drag and a release spread over several
 * frames. PlayHintStep runs a cycle of three phases: it waits for a still board, takes both ends
 * of the drag from HintDrag once, and sends them through the pointer methods a subclass supplies.
 * Window points come from the same letterbox that sets the world's screen size.
 */
#include "app/desktop/HintPlayer.h"

#include "app/render/InterfaceHitTest.h"
#include "app/render/WindowPoint.h"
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

}  // namespace

HintPlayer::HintPlayer(World& world, int windowWidth, int windowHeight)
    : world_(world),
      letterbox_(windowWidth, windowHeight),
      windowSize_{static_cast<float>(windowWidth), static_cast<float>(windowHeight)} {
    world_.SetScreenSize(letterbox_.view().w, letterbox_.view().h);
    // The query captures this object, so the destructor has to clear it, and the world must
    // outlive the player.
    world_.input().SetPointerOverUiQuery([this] {
        return InterfaceHitTest::ElementAt(world_, letterbox_, world_.input().mousePosition()) != nullptr;
    });
}

HintPlayer::~HintPlayer() { world_.input().SetPointerOverUiQuery({}); }

Vector2 HintPlayer::WindowPointOf(Vector3 worldPoint) const {
    return WindowPoint::Of(world_, letterbox_, worldPoint);
}

Vector2 HintPlayer::WindowPointOf(const GameObject& element) const {
    return WindowPoint::Of(world_, letterbox_, element);
}

// Both events go out in one call, with no frame between them, and the drag's phase is left alone.
void HintPlayer::Click(const GameObject& element) {
    const Vector2 at = WindowPointOf(element);
    Press(at);
    Release(at);
}

void HintPlayer::PlayHintStep() {
    switch (phase_) {
        case Phase::Waiting:
            // One unsettled frame sets the count back to 0, so a press needs 20 still calls in a
            // row. When no hint is found the count stands, and the finder is asked again on the
            // next still call.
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

bool HintPlayer::BoardIsStill() {
    const LevelManager* level = LevelManager::THIS;
    return level != nullptr && level->gameStatus() == GameState::Playing && !level->DragBlocked() &&
           level->IsAllItemsFallDown();
}

std::optional<HintPlayer::Drag> HintPlayer::HintDrag(const World& world, const Letterbox& letterbox) {
    AI* finder = AI::THIS;
    // The suggestion is read only after FindMove has succeeded. A zero direction would end the
    // drag where it began, so it counts as no move.
    if (finder == nullptr || LevelManager::THIS == nullptr || !finder->FindMove() || !finder->tipItem ||
        finder->vDirection == Vector3::zero()) {
        return std::nullopt;
    }
    const LevelManager& level = *LevelManager::THIS;
    const GameObject* board = level.GameField.get();
    // The cell is measured in world units: a width of 1.2 on a board scaled by 0.5 gives a drag of
    // 0.6.
    const float cell = level.squareWidth * (board != nullptr ? board->transform().lossyScale().x : 1.0f);
    const Vector3 piece = finder->tipItem->transform().position();
    return Drag{WindowPoint::Of(world, letterbox, piece),
                WindowPoint::Of(world, letterbox, piece + finder->vDirection * cell)};
}

bool HintPlayer::AimAtHint() {
    const std::optional<Drag> drag = HintDrag(world_, letterbox_);
    if (!drag) return false;
    from_ = drag->from;
    to_ = drag->to;
    return true;
}

}  // namespace tessera
