#pragma once

#include "platform/engine/Key.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// The input of the current world (World::current()); nothing pressed when there is none.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // The mouse wheel's notches this frame, positive up.
    static float mouseScrollDelta();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool IsPointerOverUi();
};

}  // namespace tessera
