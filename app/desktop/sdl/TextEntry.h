#pragma once

#include <SDL.h>

#include <set>

#include "app/render/FieldTyping.h"

namespace tessera {

class GameObject;

// SDL's text and key events to the interface's input fields (FieldTyping has the rules;
// focusing a field starts SDL's text input). While a field is focused no other key reaches
// the game, so typing a letter never plays a shortcut.
class TextEntry {
public:
    static constexpr const char* kSubmitTag = FieldTyping::kSubmitTag;

    TextEntry() : typing_([](bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }) {}

    // The element under a press (nullptr for none): the field it belongs to gets the focus.
    void PressedOn(GameObject* element) { typing_.PressedOn(element); }
    void Focus(InputField* field) { typing_.Focus(field); }
    InputField* focused() const { return typing_.focused(); }

    // True when the event belonged to the focused field and must not reach the game.
    bool Handle(const SDL_Event& event);

private:
    bool Key(const SDL_Event& event);

    FieldTyping typing_;
    // Keys that went down while a field was focused: their release is the field's too.
    std::set<SDL_Keycode> held_;
};

}  // namespace tessera
