/*
 * Forwards each static query to the input of whichever world is current at the moment of the call.
 * Nothing is kept between calls, so the answers follow a change of current world.
 */
#include "platform/engine/Input.h"

#include "platform/engine/World.h"

namespace tessera {

namespace {
// Receives no events, so its buttons and keys read as up and its scroll as zero.
const InputState kNothingPressed;

const InputState& State() {
    World* world = World::current();
    return world ? world->input() : kNothingPressed;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return State().mousePosition(); }
float Input::mouseScrollDelta() { return State().mouseScrollDelta(); }
bool Input::GetKeyDown(Key key) { return State().GetKeyDown(key); }
bool Input::GetKey(Key key) { return State().GetKey(key); }
bool Input::GetKeyUp(Key key) { return State().GetKeyUp(key); }
bool Input::IsPointerOverUi() { return State().IsPointerOverUi(); }

}  // namespace tessera
