#pragma once

#include <SDL.h>

#include <set>

#include "platform/engine/InputField.h"
#include "platform/engine/Ref.h"

namespace tessera {

class GameObject;

// Typing into the interface's input fields. A press on a field focuses it (and starts
// SDL's text input), a press anywhere else drops the focus. While a field is focused, the
// typed text goes into it, Backspace takes back one character, Enter clicks the button
// tagged "Submit" nearest above the field and drops the focus, Tab (Shift+Tab) moves to the
// next (previous) field of its canvas, Escape drops the focus; no
// other key reaches the game meanwhile, so typing a letter never plays a shortcut.
class TextEntry {
public:
    static constexpr const char* kSubmitTag = "Submit";

    // The element under a press (nullptr for none): the field it belongs to gets the focus.
    void PressedOn(GameObject* element);
    void Focus(InputField* field);
    InputField* focused() const { return focused_.get(); }

    // True when the event belonged to the focused field and must not reach the game.
    bool Handle(const SDL_Event& event);

private:
    bool Key(const SDL_Event& event);
    void Submit(InputField& field);
    void FocusNext(InputField& field, bool backwards);

    Ref<InputField> focused_;
    // Keys that went down while a field was focused: their release is the field's too.
    std::set<SDL_Keycode> held_;
};

}  // namespace tessera
