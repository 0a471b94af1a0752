#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

// The save-to-cloud control.
class Save : public Behaviour {
public:
    void SaveGame();

protected:
    void Awake() override;
};

}  // namespace tessera
