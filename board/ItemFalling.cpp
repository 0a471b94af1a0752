#include <algorithm>

#include "board/Item.h"
#include "board/PieceSpot.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tessera {

namespace {

constexpr float kStartSpeed = 15.0f;       // units per second
constexpr float kSpeedGainPerStep = 0.2f;  // per physics step: pieces accelerate as they drop
constexpr float kSnapDistance = 0.5f;      // shorter moves land at once, silently

}  // namespace

// A new piece counts as falling from its start, before anything sends it on its way, so
// the running fall decides, not the flag.
void Item::StartFalling() {
    if (fall_ && IsCoroutineRunning(fall_)) return;
    // Most pieces asked to fall already rest on their cell: they land at once, just as
    // the routine would before its first wait, without a routine of their own.
    const Vector3 from = transform().position();
    const Vector3 landing = square ? PieceSpot(*square) : from;
    if (isActiveAndEnabled() && Vector3::Distance(from, landing) <= kSnapDistance) {
        Land(landing, false);
        return;
    }
    fall_ = StartCoroutine(FallingCor(from, landing, true));
}

Routine Item::FallingCor(Vector3 startPosition, Vector3 landing, bool animate) {
    falling = true;
    const float startTime = Time::time();
    float speed = kStartSpeed;
    const float distance = Vector3::Distance(startPosition, landing);
    const bool travels = distance > kSnapDistance;
    if (travels) {
        float fraction = 0.0f;
        while (fraction < 1.0f) {
            co_await WaitForFixedUpdate{};
            speed += kSpeedGainPerStep;
            fraction = (Time::time() - startTime) * speed / distance;
            transform().SetPosition(Vector3::Lerp(startPosition, landing, std::clamp(fraction, 0.0f, 1.0f)));
        }
    }
    Land(landing, travels && animate);
    // Ending here, it is over: the next ask need not look it up among the running routines.
    fall_ = {};
}

void Item::Land(Vector3 landing, bool thud) {
    transform().SetPosition(landing);
    if (thud) {
        if (anim) anim->SetTrigger("stop");
        if (SoundBase::Instance) SoundBase::Instance->PlayRandom(SoundBase::Instance->drop);
    }
    justCreatedItem = false;
    falling = false;
}

void Item::CheckNeedToFall(Square* target) {
    target->item = this;
    // The old cell lets go only of this piece; one that moved in meanwhile stays put.
    if (Square* old = square.get(); old && old != target && old->item == this) old->item.reset();
    square = target;
}

bool Item::GetNearEmptySquares() {
    const LevelManager& level = *LevelManager::THIS;
    // Moves the piece one row down and one column across when that cell is free.
    const auto slide = [this, &level](int colStep) {
        const Square* cell = square.get();
        if (!cell || !cell->CanGoOut() || falling || cell->row >= level.maxRows - 1) return false;
        const int col = cell->col + colStep;
        if (col < 0 || col >= level.maxCols) return false;
        Square* below = level.GetSquare(col, cell->row + 1, true);
        if (!below || !below->CanGoInto() || below->item) return false;
        CheckNeedToFall(below);
        StartFalling();
        return true;
    };
    // A piece that went right is falling by now and stays there: right goes first.
    const bool slidRight = slide(+1);
    return slide(-1) || slidRight;
}

}  // namespace tessera
