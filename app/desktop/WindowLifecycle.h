#pragma once

#include <SDL.h>

namespace tessera {

class World;

// Tells the game when its window goes out of sight and comes back: minimised or hidden
// raises ApplicationLifecycle::OnPause(true), restored or shown again OnPause(false), each
// once per change. It watches SDL's event queue, so the window loop needs no change.
class WindowLifecycle {
public:
    explicit WindowLifecycle(World& world);
    ~WindowLifecycle();
    WindowLifecycle(const WindowLifecycle&) = delete;
    WindowLifecycle& operator=(const WindowLifecycle&) = delete;

    void Handle(const SDL_Event& event);
    bool paused() const { return paused_; }

private:
    static int Watch(void* self, SDL_Event* event);
    void Pause(bool pause);

    World& world_;
    bool paused_ = false;
};

}  // namespace tessera
