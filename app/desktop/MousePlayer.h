#pragma once

#include <SDL.h>

#include "app/desktop/HintPlayer.h"
#include "app/desktop/sdl/SdlInput.h"

namespace tessera {

class World;

// The hint player of screenshots and tests on the desktop: it sends the window's own mouse
// events through the window's input path (SdlInput).
class MousePlayer : public HintPlayer {
public:
    MousePlayer(World& world, int windowWidth, int windowHeight);

protected:
    void Press(Vector2 windowPoint) override;
    void MoveTo(Vector2 windowPoint) override;
    void Release(Vector2 windowPoint) override;

private:
    void Send(Uint32 type, Vector2 windowPoint);

    SdlInput input_;
};

}  // namespace tessera
