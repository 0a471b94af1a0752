#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

// A floating score label: drifts upwards and removes itself after a short while, in case
// whoever showed it does not remove it first.
class FloatingScore : public Behaviour {
public:
    float riseSpeed = 1.5f;
    float lifetime = 1.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tessera
