#pragma once

#include <string>

#include "model/BoostType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace tessera {

class Square;

// The effect object of the bomb and colour-change boosts: it acts on the cell the player
// tapped, handed to it when the level controller creates it. Its own animation calls
// "ShowEffect" on the way and FinishedOperation(kind) at its end.
class BoostAnimation : public Behaviour {
public:
    Ref<Square> square;

    // The burst over the tapped cell.
    void ShowEffect();
    // The boost acts on the board, the cascade follows, the effect object goes.
    void OnFinished(BoostType kind);

    static constexpr const char* kShowEffect = "ShowEffect";
    // The name under which an animation reaches OnFinished for this kind.
    static std::string FinishedOperation(BoostType kind);

protected:
    void Awake() override;

private:
    // The colour-change effect, told apart by its object's name.
    bool Recolours() const;
    void Blast() const;
    void Recolour() const;
};

}  // namespace tessera
