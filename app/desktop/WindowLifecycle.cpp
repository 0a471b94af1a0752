/*
 * Turns SDL's window and application events into pause notices for one world. The constructor
 * registers a watch that leads to Handle, which sorts events into out of sight and back in sight,
 * and Pause drops repeats before raising OnPause. The watch holds a bare pointer to this object,
 * so the destructor must remove it with the same function and argument.
 */
#include "app/desktop/WindowLifecycle.h"

#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

WindowLifecycle::WindowLifecycle(World& world) : world_(world) {
    SDL_AddEventWatch(&WindowLifecycle::Watch, this);
}

WindowLifecycle::~WindowLifecycle() { SDL_DelEventWatch(&WindowLifecycle::Watch, this); }

// SDL calls watches as events are queued, which on the desktop is inside the window
// loop's event polling on the main thread, between frames.
int WindowLifecycle::Watch(void* self, SDL_Event* event) {
    static_cast<WindowLifecycle*>(self)->Handle(*event);
    // SDL ignores the result of a watch, so 0 does not drop the event.
    return 0;
}

void WindowLifecycle::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    Pause(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void WindowLifecycle::Pause(bool pause) {
    // Several events can tell of one change: minimised and then hidden raises a single pause, and
    // the first restored or shown ends it.
    if (pause == paused_) return;
    paused_ = pause;
    WorldScope scope(world_);
    ApplicationLifecycle::OnPause.Raise(pause);
}

}  // namespace tessera
