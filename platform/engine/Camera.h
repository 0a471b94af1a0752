#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// An orthographic camera looking down the depth axis; orthographicSize is half the
// visible height in world units. Screen points are pixels, origin at the bottom left,
// of the screen size the host gave the world.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::black();

    // The world point on depth 0 under the screen point.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    float aspect() const;
};

}  // namespace tessera
