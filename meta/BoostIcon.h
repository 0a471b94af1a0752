#pragma once

#include "model/BoostType.h"
#include "platform/engine/Behaviour.h"

namespace tessera {

// A boost button of the play screen or of the start menu. The level controller keeps the
// one the player armed as its active boost and reads its kind when a piece is tapped.
class BoostIcon : public Behaviour {
public:
    BoostType type = BoostType::None;
};

}  // namespace tessera
