#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/InputField.h"
#include "platform/engine/Ref.h"

namespace tessera {

class GameObject;

// Typing into the interface's input fields, whatever sends the keys. A press on a field
// focuses it, a press anywhere else drops the focus. While a field is focused, typed text goes
// into it, Backspace takes back one character, Enter clicks the button tagged "Submit"
// nearest above the field and drops the focus, Tab (Shift+Tab) moves to the next (previous)
// field of its canvas, Escape drops the focus.
class FieldTyping {
public:
    static constexpr const char* kSubmitTag = "Submit";

    // Told true when a field takes the focus and false when none has it (a front end starts
    // and stops its text input, a phone's keyboard, there).
    explicit FieldTyping(std::function<void(bool)> typing = {}) : typing_(std::move(typing)) {}

    // The element under a press (nullptr for none): the field it belongs to gets the focus.
    void PressedOn(GameObject* element);
    void Focus(InputField* field);
    InputField* focused() const { return focused_.get(); }

    void Type(std::string_view text);
    void Backspace();
    void Submit();
    void FocusNext(bool backwards);

private:
    std::function<void(bool)> typing_;
    Ref<InputField> focused_;
};

}  // namespace tessera
