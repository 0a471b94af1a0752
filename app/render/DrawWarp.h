#pragma once

#include "platform/engine/AnimatedPose.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class GameObject;

// What the animations of an object and its ancestors do to how it is drawn: a map of world
// points (p' = m p + t), the degrees and the scale it adds to the object's own turn and size,
// and the tint it multiplies its colour by. The identity draws the scene as it stands.
struct DrawWarp {
    float m00 = 1.0f, m01 = 0.0f, m10 = 0.0f, m11 = 1.0f;
    Vector2 t;
    float rotation = 0.0f;
    Vector2 scale = Vector2::one();
    Color tint = Color::white();
    bool identity = true;

    Vector2 Apply(Vector2 point) const {
        return identity ? point
                        : Vector2{m00 * point.x + m01 * point.y + t.x, m10 * point.x + m11 * point.y + t.y};
    }
    Color Tinted(Color colour) const {
        return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
    }

    // The object's pose about its own place: offset in its parent's space, scale along its
    // own axes, turn about its centre.
    static DrawWarp Of(const GameObject& object, const AnimatedPose& pose);
    // This warp applied after `inner` (an ancestor's after a descendant's own).
    DrawWarp After(const DrawWarp& inner) const;
};

}  // namespace tessera
