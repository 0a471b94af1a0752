#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// How an animation shows an object on top of its transform, for the front ends alone: the
// rules never read it, so a clip's look cannot change a game. The offset moves the object
// in its parent's space (and its children with it), the scale multiplies its local scale,
// the rotation adds degrees, the tint multiplies its colour and alpha and those of its
// children.
struct AnimatedPose {
    Vector3 offset;
    Vector3 scale = Vector3::one();
    float rotation = 0.0f;
    Color tint = Color::white();

    bool neutral() const {
        return offset == Vector3{} && scale == Vector3::one() && rotation == 0.0f && tint == Color::white();
    }
    friend constexpr bool operator==(const AnimatedPose&, const AnimatedPose&) = default;
};

}  // namespace tessera
