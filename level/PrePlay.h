#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"

namespace tessera {

// The goals on the pre-play panel, shown each time the panel opens while a level is being
// prepared. Its goal objects mirror the top bar's: the two icons "Ingr1" and "Ingr2" in
// ingrObject, the blocks, the score and the bombs. Two goal slots that ask for the same
// colour or ingredient are merged into the first here, in the level itself, so the panel
// and the top bar count one slot.
class PrePlay : public Behaviour {
public:
    static constexpr float kFirstIconX = -74.37f;
    static constexpr float kSecondIconX = 50.1f;

    GameObjectHandle blocksObject;
    GameObjectHandle ingrObject;
    GameObjectHandle scoreTargetObject;
    GameObjectHandle bombTargetObject;

protected:
    void OnEnable() override;
};

}  // namespace tessera
