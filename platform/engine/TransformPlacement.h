#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// A transform's own placement relative to its parent. Rotation is in degrees about the
// view axis. Interface elements are anchored at their parent's centre, so their anchored
// position is the plane part of the local position.
//
// The hierarchy walks read the position and the scale each with the four bytes stored
// after it in one load (TransformWalk.h); the asserts below hold the order they rely on.
struct TransformPlacement {
    Vector3 localPosition;
    Vector3 localScale = Vector3::one();
    float localRotation = 0.0f;
    Vector2 sizeDelta = {100.0f, 100.0f};
};

static_assert(std::is_standard_layout_v<TransformPlacement>);
static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Vector2) == 2 * sizeof(float));
static_assert(offsetof(TransformPlacement, localScale) ==
              offsetof(TransformPlacement, localPosition) + sizeof(Vector3));
static_assert(offsetof(TransformPlacement, localRotation) ==
              offsetof(TransformPlacement, localScale) + sizeof(Vector3));

}  // namespace tessera
