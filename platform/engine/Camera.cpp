/*
 * Converts between screen pixels and world units through a range of -1 to 1 across the view,
 * centred on the camera's position.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

float Camera::aspect() const {
    const World& world = gameObject().world();
    return static_cast<float>(world.screenWidth()) / static_cast<float>(world.screenHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const World& world = gameObject().world();
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // With size 5 on an 800 by 600 screen halfWidth is about 6.67: x = 400 gives the centre, x =
    // 800 lies 6.67 to its right.
    return {centre.x + (screen.x / static_cast<float>(world.screenWidth()) * 2.0f - 1.0f) * halfWidth,
            centre.y + (screen.y / static_cast<float>(world.screenHeight()) * 2.0f - 1.0f) * halfHeight,
            0.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector3 point) const {
    const World& world = gameObject().world();
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // A zero size makes halfWidth zero as well, so both divisions below would be by zero.
    if (halfHeight == 0.0f) return {};
    return {((point.x - centre.x) / halfWidth + 1.0f) * 0.5f * static_cast<float>(world.screenWidth()),
            ((point.y - centre.y) / halfHeight + 1.0f) * 0.5f * static_cast<float>(world.screenHeight())};
}

}  // namespace tessera
