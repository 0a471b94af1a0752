/*
 * Turns an animated pose into a map of world points, and chains such maps from a descendant up
 * through its ancestors. Of builds one object's warp from its transform and pose; After merges
 * two, with the receiver applied last, so swapping them gives another result.
 */
#include "app/render/DrawWarp.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace tessera {

namespace {

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

DrawWarp DrawWarp::Of(const GameObject& object, const AnimatedPose& pose) {
    DrawWarp warp;
    // The untouched warp keeps its identity flag, which lets Apply and After skip the arithmetic.
    if (pose.neutral()) return warp;
    const Transform& transform = object.transform();
    const Vector3 pivot = transform.position();
    const GameObject* parent = object.parent();
    const Vector3 moved = parent != nullptr
                              ? parent->transform().TransformPoint(transform.localPosition + pose.offset)
                              : transform.localPosition + pose.offset;
    // Scale along the object's axes, then the pose's turn: R(pose) R(own) S R(-own).
    const float own = Radians(transform.rotation());
    const float turn = Radians(pose.rotation);
    const float c = std::cos(own);
    const float s = std::sin(own);
    const float sx = pose.scale.x;
    const float sy = pose.scale.y;
    // The middle matrix is symmetric, so a01 serves for both off-diagonal places. For an object
    // turned by 90 degrees and scaled by (2, 1), a00 is 1 and a11 is 2: its own x axis lies along
    // the world's y.
    const float a00 = c * c * sx + s * s * sy;
    const float a01 = c * s * (sx - sy);
    const float a11 = s * s * sx + c * c * sy;
    const float ct = std::cos(turn);
    const float st = std::sin(turn);
    warp.m00 = ct * a00 - st * a01;
    warp.m01 = ct * a01 - st * a11;
    warp.m10 = st * a00 + ct * a01;
    warp.m11 = st * a01 + ct * a11;
    // Chosen so that the pivot lands exactly on the moved position, whatever the turn and scale.
    warp.t = {moved.x - (warp.m00 * pivot.x + warp.m01 * pivot.y),
              moved.y - (warp.m10 * pivot.x + warp.m11 * pivot.y)};
    warp.rotation = pose.rotation;
    warp.scale = {sx, sy};
    warp.tint = pose.tint;
    warp.identity = false;
    return warp;
}

DrawWarp DrawWarp::After(const DrawWarp& inner) const {
    if (identity) return inner;
    if (inner.identity) return *this;
    DrawWarp both;
    both.m00 = m00 * inner.m00 + m01 * inner.m10;
    both.m01 = m00 * inner.m01 + m01 * inner.m11;
    both.m10 = m10 * inner.m00 + m11 * inner.m10;
    both.m11 = m10 * inner.m01 + m11 * inner.m11;
    // The inner shift must itself go through the outer map: M(mp + t) + T = Mmp + (Mt + T).
    both.t = Apply(inner.t);
    both.rotation = rotation + inner.rotation;
    both.scale = {scale.x * inner.scale.x, scale.y * inner.scale.y};
    both.tint = Tinted(inner.tint);
    both.identity = false;
    return both;
}

}  // namespace tessera
