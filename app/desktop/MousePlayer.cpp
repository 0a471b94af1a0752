/*
 * Builds SDL mouse events from window points and hands them straight to SdlInput, without SDL's
 * event queue. The three pointer methods differ only in the event type they give Send.
 */
#include "app/desktop/MousePlayer.h"

#include "platform/engine/World.h"

namespace tessera {

MousePlayer::MousePlayer(World& world, int windowWidth, int windowHeight)
    : HintPlayer(world, windowWidth, windowHeight), input_(world, *world.services().application) {}

void MousePlayer::Press(Vector2 windowPoint) { Send(SDL_MOUSEBUTTONDOWN, windowPoint); }
void MousePlayer::MoveTo(Vector2 windowPoint) { Send(SDL_MOUSEMOTION, windowPoint); }
void MousePlayer::Release(Vector2 windowPoint) { Send(SDL_MOUSEBUTTONUP, windowPoint); }

void MousePlayer::Send(Uint32 type, Vector2 windowPoint) {
    SDL_Event event{};
    event.type = type;
    // SDL's mouse events carry whole pixels, so the fraction is cut off: 540.9 becomes 540.
    const int x = static_cast<int>(windowPoint.x);
    const int y = static_cast<int>(windowPoint.y);
    // SDL_Event is a union, so only the member that belongs to the type is filled.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    input_.Handle(event, letterbox_, windowSize_);
}

}  // namespace tessera
