#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace tessera {

class Square;

// The effect object of the bomb and colour-change boosts: it acts on the cell the player
// tapped, handed to it when the level controller creates it.
class BoostAnimation : public Behaviour {
public:
    Ref<Square> square;
};

}  // namespace tessera
