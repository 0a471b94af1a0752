#include "app/desktop/sdl/TextEntry.h"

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
        if (button->gameObject().CompareTag(TextEntry::kSubmitTag)) return button;
    }
    return nullptr;
}

}  // namespace

void TextEntry::PressedOn(GameObject* element) {
    for (GameObject* object = element; object != nullptr; object = object->parent()) {
        if (auto* field = object->GetComponent<InputField>()) return Focus(field);
        if (SceneDrawList::IsCanvas(*object)) break;
    }
    Focus(nullptr);
}

void TextEntry::Focus(InputField* field) {
    if (focused_.get() == field) return;
    focused_ = Ref<InputField>(field);
    if (field != nullptr) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool TextEntry::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            if (InputField* field = focused()) field->text += event.text.text;
            return focused() != nullptr;
        case SDL_KEYDOWN:
            return Key(event);
        case SDL_KEYUP:
            return held_.erase(event.key.keysym.sym) > 0;
        default:
            return false;
    }
}

bool TextEntry::Key(const SDL_Event& event) {
    InputField* field = focused();
    if (field == nullptr) return false;
    held_.insert(event.key.keysym.sym);
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            FieldText::DropLastCharacter(field->text);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (event.key.repeat == 0) Submit(*field);
            break;
        case SDLK_ESCAPE:
            Focus(nullptr);
            break;
        case SDLK_TAB:
            FocusNext(*field, (event.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        default:
            break;
    }
    return true;
}

// The fields of the focused one's canvas, in scene order (top to bottom on a form), taken in
// turn and round again; Shift goes back.
void TextEntry::FocusNext(InputField& field, bool backwards) {
    GameObject* root = &field.gameObject();
    while (root->parent() != nullptr && !SceneDrawList::IsCanvas(*root)) root = root->parent();
    std::vector<InputField*> fields;
    for (InputField* candidate : root->GetComponentsInChildren<InputField>()) {
        if (candidate->gameObject().activeInHierarchy()) fields.push_back(candidate);
    }
    const auto at = std::find(fields.begin(), fields.end(), &field);
    if (at == fields.end()) return;
    const std::size_t count = fields.size();
    const std::size_t index = static_cast<std::size_t>(at - fields.begin());
    Focus(fields[(index + (backwards ? count - 1 : 1)) % count]);
}

// The click may close the panel or clear the form, so the focus goes first.
void TextEntry::Submit(InputField& field) {
    Button* submit = nullptr;
    for (GameObject* object = field.gameObject().parent(); object != nullptr && submit == nullptr;
         object = object->parent()) {
        submit = SubmitButtonBelow(*object);
    }
    Focus(nullptr);
    if (submit != nullptr) submit->Click();
}

}  // namespace tessera
