/*
 * Turns pointer events into world input and button clicks. Down, Move and Up pass the point on to
 * the world's input; a click also needs Down and Up to find the same button, which pressed_
 * remembers in between. An Up with no accepted Down before it does nothing.
 */
#include "app/render/PointerPress.h"

#include <algorithm>

#include "app/render/InterfaceHitTest.h"
#include "app/render/Letterbox.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// A pointer dragged past the view's edge keeps to the edge.
Vector2 Clamped(Vector2 screen, const Letterbox& letterbox) {
    return {std::clamp(screen.x, 0.0f, static_cast<float>(letterbox.view().w)),
            std::clamp(screen.y, 0.0f, static_cast<float>(letterbox.view().h))};
}

}  // namespace

bool PointerPress::Down(Vector2 screen, const Letterbox& letterbox) {
    if (!letterbox.Contains(screen)) return false;
    held_ = true;
    world_.input().PointerDown(screen);
    Button* button = InterfaceHitTest::ButtonAt(world_, letterbox, screen);
    // A button that is not interactable is not remembered, though the world's input has already
    // had the press.
    pressed_ = button != nullptr && button->interactable ? button->gameObject().handle() : GameObjectHandle{};
    return true;
}

void PointerPress::Move(Vector2 screen, const Letterbox& letterbox) {
    world_.input().PointerMove(Clamped(screen, letterbox));
}

void PointerPress::Up(Vector2 screen, const Letterbox& letterbox) {
    if (!held_) return;
    held_ = false;
    screen = Clamped(screen, letterbox);
    world_.input().PointerUp(screen);
    GameObject* pressed = pressed_.get();
    // Cleared before Click runs, so code called from there finds no button held.
    pressed_ = {};
    if (pressed == nullptr) return;
    Button* button = InterfaceHitTest::ButtonAt(world_, letterbox, screen);
    if (button != nullptr && &button->gameObject() == pressed) button->Click();
}

}  // namespace tessera
