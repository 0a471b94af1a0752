#include "platform/engine/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace tessera {

namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 turned = Rotate({local.x * localScale.x, local.y * localScale.y}, localRotation);
    const Vector3 inParent{localPosition.x + turned.x, localPosition.y + turned.y,
                           localPosition.z + local.z * localScale.z};
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const GameObject* parent = owner_->parent();
    const Vector3 inParent = parent ? parent->transform().InverseTransformPoint(world) : world;
    const Vector2 unturned =
        Rotate({inParent.x - localPosition.x, inParent.y - localPosition.y}, -localRotation);
    return {SafeDivide(unturned.x, localScale.x), SafeDivide(unturned.y, localScale.y),
            SafeDivide(inParent.z - localPosition.z, localScale.z)};
}

Vector3 Transform::position() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* parent = owner_->parent();
    localPosition = parent ? parent->transform().InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    const GameObject* parent = owner_->parent();
    return localRotation + (parent ? parent->transform().rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const GameObject* parent = owner_->parent();
    localRotation = worldDegrees - (parent ? parent->transform().rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const GameObject* parent = owner_->parent();
    if (!parent) return localScale;
    const Vector3 above = parent->transform().lossyScale();
    return {localScale.x * above.x, localScale.y * above.y, localScale.z * above.z};
}

void Transform::SetLossyScale(Vector3 world) {
    const GameObject* parent = owner_->parent();
    const Vector3 above = parent ? parent->transform().lossyScale() : Vector3::one();
    localScale = {SafeDivide(world.x, above.x), SafeDivide(world.y, above.y), SafeDivide(world.z, above.z)};
}

}  // namespace tessera
