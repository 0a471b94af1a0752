#include "board/IdleSqueezes.h"

#include <algorithm>

#include "board/Item.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tessera {

// Inline: it runs for every squeezing piece every physics step.
inline void IdleSqueezes::StepOne(Member& member, float deltaTime) {
    // The turn is decided before the step, on the width the previous step left.
    if (member.shrinking ? !(member.width > member.squeezedWidth) : !(member.width < member.restWidth)) {
        member.shrinking = !member.shrinking;
    }
    const float squeeze = deltaTime * member.speed;
    if (member.shrinking) {
        member.width -= squeeze;
        member.height += squeeze;
    } else {
        member.width += squeeze;
        member.height -= squeeze;
    }
    member.transform->localScale = {member.width, member.height, 1.0f};
}

IdleSqueezes::~IdleSqueezes() {
    for (const Member& member : members_) member.piece->idleSqueezes_ = nullptr;
}

void IdleSqueezes::Join(Item& piece, float squeezedWidth, float speed, float deltaTime) {
    if (piece.idleSqueezes_) piece.idleSqueezes_->Leave(piece);
    Member member{&piece.transform(), &piece, piece.xScale, piece.yScale, squeezedWidth, piece.xScale, speed, true,
                  !piece.lifeStarted_ || !piece.isActiveAndEnabled()};
    StepOne(member, deltaTime);
    piece.idleSqueezes_ = this;
    members_.push_back(member);
}

void IdleSqueezes::Leave(Item& piece) {
    if (piece.idleSqueezes_ != this) return;
    piece.idleSqueezes_ = nullptr;
    const auto place =
        std::find_if(members_.begin(), members_.end(), [&piece](const Member& member) { return member.piece == &piece; });
    piece.xScale = place->width;
    piece.yScale = place->height;
    *place = members_.back();
    members_.pop_back();
}

void IdleSqueezes::Step() {
    const float deltaTime = Time::deltaTime();
    // As the engine would call them: only pieces that have started and are live, enabled
    // and in an active object.
    for (Member& member : members_) {
        if (member.mayBeHeldBack && !(member.piece->lifeStarted_ && member.piece->isActiveAndEnabled())) continue;
        StepOne(member, deltaTime);
    }
}

}  // namespace tessera
