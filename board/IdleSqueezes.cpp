#include "board/IdleSqueezes.h"

#include <algorithm>

#include "board/Item.h"
#include "platform/engine/Time.h"

namespace tessera {

IdleSqueezes::~IdleSqueezes() {
    for (Item* piece : pieces_) piece->idleSqueezes_ = nullptr;
}

void IdleSqueezes::Join(Item& piece) {
    if (piece.idleSqueezes_ == this) return;
    piece.idleSqueezes_ = this;
    pieces_.push_back(&piece);
}

void IdleSqueezes::Leave(Item& piece) {
    if (piece.idleSqueezes_ != this) return;
    piece.idleSqueezes_ = nullptr;
    const auto place = std::find(pieces_.begin(), pieces_.end(), &piece);
    *place = pieces_.back();
    pieces_.pop_back();
}

void IdleSqueezes::Step() const {
    // As the engine would call them: only pieces that have started and are live, enabled
    // and in an active object.
    const float deltaTime = Time::deltaTime();
    for (Item* piece : pieces_) {
        if (piece->lifeStarted_ && piece->isActiveAndEnabled()) piece->IdleStep(deltaTime);
    }
}

}  // namespace tessera
