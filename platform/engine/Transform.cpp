#include "platform/engine/Transform.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// x, y and z side by side (the fourth lane is unused): the hierarchy walks move points
// through several levels a call, many times a frame, and each level's three lanes take
// one instruction a step. Every lane is rounded exactly as the lone float would be.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
using LaneMask = int __attribute__((vector_size(4 * sizeof(int))));

Lanes LanesOf(Vector3 v) { return Lanes{v.x, v.y, v.z, 0.0f}; }
// A transform's own vector in one load, the four bytes stored after it (the scale after the
// position, the rotation after the scale) in the unused lane.
Lanes StoredLanes(const Vector3& field) {
    Lanes lanes;
    std::memcpy(&lanes, &field, sizeof lanes);
    return lanes;
}
Vector3 PointOf(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

Lanes TurnedBy(Lanes lanes, float degrees) {
    const Vector2 turned = Rotate({lanes[0], lanes[1]}, degrees);
    lanes[0] = turned.x;
    lanes[1] = turned.y;
    return lanes;
}

}  // namespace

// The hierarchy walks, with access to the parent link.
struct TransformChain {
    static const Transform* ParentOf(const Transform& transform) { return transform.parent_; }
};

namespace {

const Transform* ParentOf(const Transform& transform) { return TransformChain::ParentOf(transform); }

// Whether the level is turned (its rotation != 0), read from the float's bits: either zero
// is no turn and NaN is one, as in the float compare, without a float register to clear.
bool IsTurned(const Transform& transform) {
    std::uint32_t bits;
    std::memcpy(&bits, &transform.localRotation, sizeof bits);
    return (bits << 1) != 0;
}

// One level of the hierarchy each way. Nearly every object is unturned, and Rotate by 0
// answers its input unchanged, so skipping the call gives the very same values.
Lanes ToParent(const Transform& transform, Lanes local) {
    Lanes turned = local * StoredLanes(transform.localScale);
    if (IsTurned(transform)) [[unlikely]]
        turned = TurnedBy(turned, transform.localRotation);
    return StoredLanes(transform.localPosition) + turned;
}

// Each lane as SafeDivide: a lane whose scale is zero answers zero.
Lanes FromParent(const Transform& transform, Lanes inParent) {
    Lanes unturned = inParent - StoredLanes(transform.localPosition);
    if (IsTurned(transform)) [[unlikely]]
        unturned = TurnedBy(unturned, -transform.localRotation);
    const Lanes scale = StoredLanes(transform.localScale);
    const LaneMask scaled = scale != Lanes{};
    return reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(unturned / scale) & scaled);
}

Lanes ToWorld(const Transform* transform, Lanes point) {
    for (; transform; transform = ParentOf(*transform)) point = ToParent(*transform, point);
    return point;
}

// Undoes the levels from the root down, without a call per level. Most chains are one or
// two levels long: those need no list of the levels.
Lanes FromWorld(const Transform& transform, Lanes point) {
    const Transform* parent = ParentOf(transform);
    if (!parent) return FromParent(transform, point);
    if (!ParentOf(*parent)) return FromParent(transform, FromParent(*parent, point));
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

// Each level's scale times the product of those above it.
Lanes LossyScaleOf(const Transform& transform) {
    const Transform* parent = ParentOf(transform);
    const Lanes own = StoredLanes(transform.localScale);
    return parent ? own * LossyScaleOf(*parent) : own;
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const { return PointOf(ToWorld(this, LanesOf(local))); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return PointOf(FromWorld(*this, LanesOf(world)));
}

Vector3 Transform::position() const { return PointOf(ToWorld(ParentOf(*this), StoredLanes(localPosition))); }

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentOf(*this);
    localPosition = parent ? PointOf(FromWorld(*parent, LanesOf(world))) : world;
}

float Transform::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const { return PointOf(LossyScaleOf(*this)); }

void Transform::SetLossyScale(Vector3 world) {
    const Vector3 above = parent_ ? parent_->lossyScale() : Vector3::one();
    localScale = {SafeDivide(world.x, above.x), SafeDivide(world.y, above.y), SafeDivide(world.z, above.z)};
}

}  // namespace tessera
