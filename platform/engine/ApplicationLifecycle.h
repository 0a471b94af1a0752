#pragma once

#include "platform/engine/Event.h"

namespace tessera {

// The application's comings and goings, raised by the host (the desktop window, the
// simulator): OnPause(true) when the app goes to the background, OnPause(false) when it
// comes back, OnQuit just before it ends. Behaviours that must save at those moments
// subscribe with themselves as the key and unsubscribe in OnDestroy. Hosts may raise them
// outside a frame, so listeners should not rely on a world being current.
class ApplicationLifecycle {
public:
    static inline thread_local Event<bool> OnPause;
    static inline thread_local Event<> OnQuit;
};

}  // namespace tessera
