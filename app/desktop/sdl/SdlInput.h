#pragma once

#include <SDL.h>

#include <optional>

#include "app/desktop/sdl/TextEntry.h"
#include "app/render/Letterbox.h"
#include "app/render/PointerPress.h"
#include "platform/engine/Key.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class IApplication;
class World;

// SDL events to the world: the mouse and the first finger drive the pointer (mapped from
// window coordinates through the letterbox, high-DPI included; see PointerPress), keys map
// to the engine's keys (Escape is Back), a tap on an input field
// focuses it for typing (see TextEntry), and closing the window asks the application to quit.
class SdlInput {
public:
    SdlInput(World& world, IApplication& application)
        : world_(world), application_(application), press_(world) {}

    // windowSize: the window in its own coordinates (SDL_GetWindowSize).
    void Handle(const SDL_Event& event, const Letterbox& letterbox, Vector2 windowSize);
    // The button held down, drawn pressed; nullptr when none.
    GameObject* pressedButton() const { return press_.pressedButton(); }
    // The input field being typed into, drawn with its caret; nullptr when none.
    const InputField* focusedField() const { return text_.focused(); }

    static std::optional<Key> KeyFor(SDL_Keycode key);

private:
    void Down(Vector2 screen, const Letterbox& letterbox);

    World& world_;
    IApplication& application_;
    TextEntry text_;
    PointerPress press_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace tessera
