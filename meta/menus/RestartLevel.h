#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"

namespace tessera {

// Plays the level named by "OpenLevel" again after the scene reload a retry asks for. It is
// made just before the reload, outlives it, waits until the new scene's level controller
// has started, spends the life (or offers the life shop) and removes itself.
class RestartLevel : public Behaviour {
protected:
    void Awake() override;

private:
    Routine RestartWhenLoaded();
    void StartLevel();

    // The controller of the scene being left; the new one is any other.
    GameObjectHandle leftController_;
};

}  // namespace tessera
