#pragma once

#include "platform/engine/Behaviour.h"

namespace tessera {

class MainThreadQueue;

// Drains the services' queue once per frame; kept across scene loads. The host adds one
// to the world and sets its queue.
class MainThreadPump : public Behaviour {
public:
    MainThreadQueue* queue = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace tessera
