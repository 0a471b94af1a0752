/*
 * Converts placement between local and world by walking up the parents on each call, with nothing
 * cached. Setters store only a local field, so moving a parent later carries its children along.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/FloatLanes.h"
#include "platform/engine/TransformWalk.h"

namespace tessera {

namespace {

using Walk = TransformWalk<FloatLanes>;

float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const { return Walk::TransformPoint(*this, local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Walk::InverseTransformPoint(*this, world);
}

Vector3 Transform::position() const { return Walk::PositionOf(*this); }

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? Walk::InverseTransformPoint(*parent_, world) : world;
}

float Transform::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    // Angles are not wrapped: world 90 under a parent at 350 stores -260.
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const { return Walk::LossyScale(*this); }

void Transform::SetLossyScale(Vector3 world) {
    const Vector3 above = parent_ ? parent_->lossyScale() : Vector3::one();
    // Under a parent scale of 2, a world scale of 3 stores 1.5; an axis the parents flatten to 0
    // stores 0, not infinity or NaN.
    localScale = {SafeDivide(world.x, above.x), SafeDivide(world.y, above.y), SafeDivide(world.z, above.z)};
}

}  // namespace tessera
