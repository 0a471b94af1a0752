/*
 * Keeps track of the input field being typed in and routes presses, text and keys to it. Changes
 * of focus go through Focus, which also tells the typing_ callback; the other methods do nothing
 * while no field is focused.
 */
#include "app/render/FieldTyping.h"

#include <algorithm>
#include <vector>

#include "app/render/FieldText.h"
#include "app/render/SceneDrawList.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"

namespace tessera {

namespace {

Button* SubmitButtonBelow(GameObject& root) {
    for (Button* button : root.GetComponentsInChildren<Button>()) {
        if (button->gameObject().CompareTag(FieldTyping::kSubmitTag)) return button;
    }
    return nullptr;
}

}  // namespace

void FieldTyping::PressedOn(GameObject* element) {
    // Climbs from the pressed element to the nearest field, looking no higher than its canvas. A
    // press that finds none takes the focus away.
    for (GameObject* object = element; object != nullptr; object = object->parent()) {
        if (auto* field = object->GetComponent<InputField>()) return Focus(field);
        if (SceneDrawList::IsCanvas(*object)) break;
    }
    Focus(nullptr);
}

void FieldTyping::Focus(InputField* field) {
    // Pressing the focused field again does not repeat the callback; moving to another field calls
    // it with true again.
    if (focused_.get() == field) return;
    focused_ = Ref<InputField>(field);
    if (typing_) typing_(field != nullptr);
}

void FieldTyping::Type(std::string_view text) {
    if (InputField* field = focused()) field->text += text;
}

void FieldTyping::Backspace() {
    if (InputField* field = focused()) FieldText::DropLastCharacter(field->text);
}

// The fields of the focused one's canvas, in scene order (top to bottom on a form), taken in
// turn and round again; Shift goes back.
void FieldTyping::FocusNext(bool backwards) {
    InputField* focusedField = focused();
    if (focusedField == nullptr) return;
    InputField& field = *focusedField;
    GameObject* root = &field.gameObject();
    while (root->parent() != nullptr && !SceneDrawList::IsCanvas(*root)) root = root->parent();
    std::vector<InputField*> fields;
    for (InputField* candidate : root->GetComponentsInChildren<InputField>()) {
        // Fields hidden with their panel are passed over.
        if (candidate->gameObject().activeInHierarchy()) fields.push_back(candidate);
    }
    const auto at = std::find(fields.begin(), fields.end(), &field);
    if (at == fields.end()) return;
    const std::size_t count = fields.size();
    const std::size_t index = static_cast<std::size_t>(at - fields.begin());
    // Going back adds count - 1, as the index is unsigned: from 0 of three fields it gives 2. A
    // lone field keeps the focus.
    Focus(fields[(index + (backwards ? count - 1 : 1)) % count]);
}

// The click may close the panel or clear the form, so the focus goes first.
void FieldTyping::Submit() {
    InputField* focusedField = focused();
    if (focusedField == nullptr) return;
    InputField& field = *focusedField;
    Button* submit = nullptr;
    // Widens the search one ancestor at a time, so the submit button nearest the field in the tree
    // wins.
    for (GameObject* object = field.gameObject().parent(); object != nullptr && submit == nullptr;
         object = object->parent()) {
        submit = SubmitButtonBelow(*object);
    }
    Focus(nullptr);
    if (submit != nullptr) submit->Click();
}

}  // namespace tessera
