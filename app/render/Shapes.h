#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/engine/Vector2.h"

// Signed distance fields in design units (negative inside), the one vocabulary every
// picture is drawn with: coverage and soft edges fall out of the distance, so shapes get
// anti-aliased edges and shadows without a scan converter. Design space is centred on the
// picture with y pointing down, like the screen.
namespace tessera::shapes {

inline constexpr float kPi = std::numbers::pi_v<float>;

// A shape whose kind is chosen at run time (a piece colour's shape, say).
using Field = std::function<float(Vector2)>;

inline auto Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).magnitude() - radius; };
}

// An axis-aligned ellipse; the distance is approximate, which is plenty for highlights.
inline auto Ellipse(Vector2 centre, Vector2 radii) {
    return [=](Vector2 p) {
        const Vector2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        return (q.magnitude() - 1.0f) * std::min(radii.x, radii.y);
    };
}

inline auto RoundedBox(Vector2 centre, Vector2 halfSize, float cornerRadius) {
    return [=](Vector2 p) {
        const float qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
        const float qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
        const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.magnitude();
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    };
}

// A stroke from a to b with round ends.
inline auto Capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a;
        const float along =
            std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f), 0.0f, 1.0f);
        return (p - (a + ab * along)).magnitude() - radius;
    };
}

// Exact distance to a closed polygon, either winding.
inline auto Polygon(std::vector<Vector2> corners) {
    return [corners = std::move(corners)](Vector2 p) {
        float nearest = (p - corners[0]).sqrMagnitude();
        float sign = 1.0f;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vector2 edge = corners[j] - corners[i];
            const Vector2 w = p - corners[i];
            const Vector2 b = w - edge * std::clamp(Vector2::Dot(w, edge) / edge.sqrMagnitude(), 0.0f, 1.0f);
            nearest = std::min(nearest, b.sqrMagnitude());
            const bool c1 = p.y >= corners[i].y;
            const bool c2 = p.y < corners[j].y;
            const bool c3 = edge.x * w.y > edge.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(nearest);
    };
}

// Corners of a regular polygon or of a star (alternating radii), the first pointing up.
inline std::vector<Vector2> RingCorners(Vector2 centre, int count, float outerRadius, float innerRadius,
                                        float turnDegrees = 0.0f) {
    std::vector<Vector2> corners;
    const int steps = innerRadius > 0.0f ? count * 2 : count;
    for (int i = 0; i < steps; ++i) {
        const float angle = -kPi / 2.0f + turnDegrees * kPi / 180.0f +
                            2.0f * kPi * static_cast<float>(i) / static_cast<float>(steps);
        const float radius = (innerRadius > 0.0f && i % 2 == 1) ? innerRadius : outerRadius;
        corners.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

// Combinators. Growing by a negative amount insets the shape.
template <class A, class B>
auto Union(A a, B b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}
template <class A, class B>
auto Intersect(A a, B b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}
template <class A>
auto Grow(A a, float amount) {
    return [=](Vector2 p) { return a(p) - amount; };
}
template <class A>
auto Moved(A a, Vector2 offset) {
    return [=](Vector2 p) { return a(p - offset); };
}
// A ring along the outline of the shape.
template <class A>
auto Outline(A a, float halfWidth) {
    return [=](Vector2 p) { return std::abs(a(p)) - halfWidth; };
}

}  // namespace tessera::shapes
