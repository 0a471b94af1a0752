#pragma once

#include "platform/engine/WorldEvent.h"

namespace tessera {

// The application's comings and goings, raised by the host (the desktop window, the
// simulator): OnPause(true) when the app goes to the background, OnPause(false) when it
// comes back, OnQuit just before it ends. Behaviours that must save at those moments
// subscribe with themselves as the key and unsubscribe in OnDestroy. Each world has its
// own listeners: a host raises them inside a WorldScope of the world it runs, often
// outside a frame.
class ApplicationLifecycle {
public:
    static inline WorldEvent<bool> OnPause{"ApplicationLifecycle::OnPause"};
    static inline WorldEvent<> OnQuit{"ApplicationLifecycle::OnQuit"};
};

}  // namespace tessera
