#include "board/IdleSqueezes.h"

#include <algorithm>

#include "board/Item.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tessera {

IdleSqueezes::~IdleSqueezes() {
    for (const Member& member : members_) member.piece->idleSqueezes_ = nullptr;
}

void IdleSqueezes::Join(Item& piece, float deltaTime) {
    StepOne(piece, piece.transform(), deltaTime);
    if (piece.idleSqueezes_ == this) return;
    piece.idleSqueezes_ = this;
    members_.push_back({&piece, &piece.transform(), !piece.lifeStarted_ || !piece.isActiveAndEnabled()});
}

void IdleSqueezes::Leave(Item& piece) {
    if (piece.idleSqueezes_ != this) return;
    piece.idleSqueezes_ = nullptr;
    const auto place =
        std::find_if(members_.begin(), members_.end(), [&piece](const Member& member) { return member.piece == &piece; });
    *place = members_.back();
    members_.pop_back();
}

void IdleSqueezes::Step() const {
    const float deltaTime = Time::deltaTime();
    // As the engine would call them: only pieces that have started and are live, enabled
    // and in an active object.
    for (const Member& member : members_) {
        if (member.mayBeHeldBack && !(member.piece->lifeStarted_ && member.piece->isActiveAndEnabled())) continue;
        StepOne(*member.piece, *member.transform, deltaTime);
    }
}

void IdleSqueezes::StepOne(Item& piece, Transform& transform, float deltaTime) {
    // The turn is decided before the step, on the width the previous step left.
    if (piece.idleShrinking_ ? !(piece.xScale > piece.idleSqueezed_) : !(piece.xScale < piece.idleRest_)) {
        piece.idleShrinking_ = !piece.idleShrinking_;
    }
    const float squeeze = deltaTime * piece.idleSpeed_;
    if (piece.idleShrinking_) {
        piece.xScale -= squeeze;
        piece.yScale += squeeze;
    } else {
        piece.xScale += squeeze;
        piece.yScale -= squeeze;
    }
    transform.localScale = {piece.xScale, piece.yScale, 1.0f};
}

}  // namespace tessera
