#include "platform/engine/Collider2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace tessera {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!enabled() || !gameObject().activeInHierarchy()) return false;
    // A collapsed object (a piece shrunk to nothing as it leaves) covers no point.
    const Vector3 scale = transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 local = transform().InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, 0.0f));
    const Vector2 fromCentre{local.x - offset.x, local.y - offset.y};
    if (shape == Shape::Circle) return fromCentre.sqrMagnitude() <= radius * radius;
    return std::fabs(fromCentre.x) <= size.x * 0.5f && std::fabs(fromCentre.y) <= size.y * 0.5f;
}

}  // namespace tessera
