#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// A minimal rigid body moved in physics steps: gravity (9.81 down times gravityScale)
// and forces. AddForce acts for one physics step, as a push does: the velocity gains
// force / mass × fixed step once.
class Body2D : public Behaviour {
public:
    static constexpr float kGravity = -9.81f;

    float gravityScale = 1.0f;
    float mass = 1.0f;
    Vector2 velocity;

    void AddForce(Vector2 force) { pendingForce_ += force; }

protected:
    void FixedUpdate() override;

private:
    Vector2 pendingForce_;
};

}  // namespace tessera
