#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// A touch area: a box or a circle around the object, scaled and turned with it.
class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    Collider2D() { isCollider_ = true; }
    explicit Collider2D(Vector2 boxSize, Vector2 centreOffset = {}) : Collider2D() {
        offset = centreOffset;
        size = boxSize;
    }
    explicit Collider2D(float circleRadius, Vector2 centreOffset = {}) : Collider2D() {
        shape = Shape::Circle;
        offset = centreOffset;
        radius = circleRadius;
    }

    Shape shape = Shape::Box;
    Vector2 offset;
    Vector2 size = {1.0f, 1.0f};
    float radius = 0.5f;

    bool OverlapPoint(Vector2 worldPoint) const;

private:
    friend class World;
    // Its place in the world's list of colliders that point queries test.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t listedAt_ = kUnlisted;
};

}  // namespace tessera
