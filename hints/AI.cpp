#include "hints/AI.h"

namespace tessera {

void AI::Awake() { THIS = this; }

void AI::OnDestroy() {
    if (THIS == this) THIS = nullptr;
}

Routine AI::CheckPossibleCombines() { co_return; }

}  // namespace tessera
