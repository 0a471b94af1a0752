/*
 * Routes SDL events to FieldTyping and tells the caller whether the field consumed each one. Text
 * goes straight to Type, while presses pass through Key, which also remembers them for their
 * release.
 */
#include "app/desktop/sdl/TextEntry.h"

namespace tessera {

bool TextEntry::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            typing_.Type(event.text.text);
            return focused() != nullptr;
        case SDL_KEYDOWN:
            return Key(event);
        case SDL_KEYUP:
            // Escape drops the focus at its press, yet its release is still claimed here, because
            // the key was recorded while focused.
            return held_.erase(event.key.keysym.sym) > 0;
        default:
            return false;
    }
}

bool TextEntry::Key(const SDL_Event& event) {
    if (focused() == nullptr) return false;
    held_.insert(event.key.keysym.sym);
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            typing_.Backspace();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (event.key.repeat == 0) typing_.Submit();
            break;
        case SDLK_ESCAPE:
            typing_.Focus(nullptr);
            break;
        case SDLK_TAB:
            typing_.FocusNext((event.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace tessera
