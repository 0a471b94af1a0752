#include "platform/engine/Transform.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace tessera {

namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SafeDivide(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

}  // namespace

// The hierarchy walks, with access to the parent link.
struct TransformChain {
    static const Transform* ParentOf(const Transform& transform) { return transform.parent_; }
};

namespace {

const Transform* ParentOf(const Transform& transform) { return TransformChain::ParentOf(transform); }

// One level of the hierarchy each way. Nearly every object is unturned, and Rotate by 0
// answers its input unchanged, so skipping the call gives the very same values.
Vector3 ToParent(const Transform& transform, Vector3 local) {
    Vector2 turned{local.x * transform.localScale.x, local.y * transform.localScale.y};
    if (transform.localRotation != 0.0f) turned = Rotate(turned, transform.localRotation);
    return {transform.localPosition.x + turned.x, transform.localPosition.y + turned.y,
            transform.localPosition.z + local.z * transform.localScale.z};
}

Vector3 FromParent(const Transform& transform, Vector3 inParent) {
    Vector2 unturned{inParent.x - transform.localPosition.x, inParent.y - transform.localPosition.y};
    if (transform.localRotation != 0.0f) unturned = Rotate(unturned, -transform.localRotation);
    return {SafeDivide(unturned.x, transform.localScale.x), SafeDivide(unturned.y, transform.localScale.y),
            SafeDivide(inParent.z - transform.localPosition.z, transform.localScale.z)};
}

Vector3 ToWorld(const Transform* transform, Vector3 point) {
    for (; transform; transform = ParentOf(*transform)) point = ToParent(*transform, point);
    return point;
}

// Undoes the levels from the root down, without a call per level.
Vector3 FromWorld(const Transform& transform, Vector3 point) {
    std::array<const Transform*, 16> chain;
    std::size_t depth = 0;
    for (const Transform* level = &transform; level; level = ParentOf(*level)) {
        if (depth == chain.size()) {
            point = FromWorld(*level, point);
            break;
        }
        chain[depth++] = level;
    }
    while (depth > 0) point = FromParent(*chain[--depth], point);
    return point;
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const { return ToWorld(this, local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return FromWorld(*this, world); }

Vector3 Transform::position() const { return ToWorld(ParentOf(*this), localPosition); }

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentOf(*this);
    localPosition = parent ? FromWorld(*parent, world) : world;
}

float Transform::rotation() const {
    return localRotation + (parent_ ? parent_->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    const Vector3 above = parent_->lossyScale();
    return {localScale.x * above.x, localScale.y * above.y, localScale.z * above.z};
}

void Transform::SetLossyScale(Vector3 world) {
    const Vector3 above = parent_ ? parent_->lossyScale() : Vector3::one();
    localScale = {SafeDivide(world.x, above.x), SafeDivide(world.y, above.y), SafeDivide(world.z, above.z)};
}

}  // namespace tessera
