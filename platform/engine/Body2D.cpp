/*
 * Moves the body once per physics step, changing the velocity first and then the position by the
 * new velocity.
 */
#include "platform/engine/Body2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void Body2D::FixedUpdate() {
    const float step = world().time().fixedDeltaTime();
    // A mass of zero or less counts as 1, keeping the division finite.
    const float bodyMass = mass > 0.0f ? mass : 1.0f;
    velocity += (Vector2{0.0f, kGravity * gravityScale} + pendingForce_ / bodyMass) * step;
    pendingForce_ = Vector2::zero();
    Transform& placement = transform();
    placement.SetPosition(placement.position() + Vector3(velocity * step));
}

}  // namespace tessera
