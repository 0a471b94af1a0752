/*
 * Turns each SDL event into a pointer, scroll, key or quit call. Text entry sees the event first
 * and can consume it, so keys typed into a field need not reach the world as well. Mouse and
 * finger positions are both mapped through the letterbox to screen coordinates and share one
 * PointerPress. finger_ holds the finger that drives it, from its touch until it lifts.
 */
#include "app/desktop/sdl/SdlInput.h"

#include <algorithm>

#include "app/render/InterfaceHitTest.h"
#include "platform/IApplication.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {}  // namespace

std::optional<Key> SdlInput::KeyFor(SDL_Keycode key) {
    // Letters and digits are mapped by offset, so Key must list A to Z and Digit0 to Digit9
    // without gaps: SDLK_c becomes Key::A plus 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

void SdlInput::Handle(const SDL_Event& event, const Letterbox& letterbox, Vector2 windowSize) {
    const auto mouse = [&](int x, int y) {
        return letterbox.WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, windowSize);
    };
    // SDL reports fingers as fractions of the window, unlike the mouse: x 0.25 in a window 800
    // wide is 200.
    const auto finger = [&](float x, float y) {
        return letterbox.WindowToScreen({x * windowSize.x, y * windowSize.y}, windowSize);
    };
    if (text_.Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            application_.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; skipping those keeps one tap from
            // pressing twice.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                Down(mouse(event.button.x, event.button.y), letterbox);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                press_.Move(mouse(event.motion.x, event.motion.y), letterbox);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                press_.Up(mouse(event.button.x, event.button.y), letterbox);
            }
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so it is negated to scroll the same way.
            world_.input().Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                  : event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one is held, and their motion and lifting fail the
            // id comparison below. An empty finger_ equals no id.
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                Down(finger(event.tfinger.x, event.tfinger.y), letterbox);
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == event.tfinger.fingerId)
                press_.Move(finger(event.tfinger.x, event.tfinger.y), letterbox);
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                finger_.reset();
                press_.Up(finger(event.tfinger.x, event.tfinger.y), letterbox);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat their down event; only the first one counts as a press.
            if (event.key.repeat == 0) {
                if (const std::optional<Key> key = KeyFor(event.key.keysym.sym)) {
                    if (event.type == SDL_KEYDOWN) {
                        world_.input().KeyDown(*key);
                    } else {
                        world_.input().KeyUp(*key);
                    }
                }
            }
            break;
        default:
            break;
    }
}

void SdlInput::Down(Vector2 screen, const Letterbox& letterbox) {
    // Text entry learns what lies under the press only when PointerPress accepts it.
    if (press_.Down(screen, letterbox))
        text_.PressedOn(InterfaceHitTest::ElementAt(world_, letterbox, screen));
}

}  // namespace tessera
