#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;
class Letterbox;
class World;

// Where a world point or a scene object shows on the target, in pixels from its top left:
// through the main camera for the world, by its canvas's layout for the interface.
class WindowPoint {
public:
    static Vector2 Of(const World& world, const Letterbox& letterbox, Vector3 worldPoint);
    static Vector2 Of(const World& world, const Letterbox& letterbox, const GameObject& object);
};

}  // namespace tessera
