#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <type_traits>

#include "platform/engine/BitCast.h"
#include "platform/engine/FloatLanes.h"
#include "platform/engine/Transform.h"

namespace tessera {

// The walks up and down the hierarchy of transforms, x, y and z side by side in lanes (the
// fourth lane unused): they move points through several levels a call, many times a
// frame. Over VectorLanes they take the fast forms: a field read with the four bytes
// stored after it in one load, and the rotation's test read from the float's bits. Over
// PlainLanes every step is spelt out plainly. Both give the very same x, y and z.
template <class Lanes>
struct TransformWalk {
    static constexpr bool kFastForms = !std::is_same_v<Lanes, PlainLanes>;

    static Lanes LanesOf(Vector3 v) { return Lanes{v.x, v.y, v.z, 0.0f}; }
    static Vector3 PointOf(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

    // A field of the placement, at that offset.
    template <std::size_t kOffset>
    static Lanes Stored(const Transform& transform) {
        const TransformPlacement& placement = transform;
        if constexpr (kFastForms) {
            static_assert(kOffset + sizeof(Lanes) <= sizeof(TransformPlacement));
            Lanes lanes;
            std::memcpy(&lanes, reinterpret_cast<const unsigned char*>(&placement) + kOffset, sizeof lanes);
            return lanes;
        } else {
            Vector3 field;
            std::memcpy(&field, reinterpret_cast<const unsigned char*>(&placement) + kOffset, sizeof field);
            return LanesOf(field);
        }
    }
    static Lanes Position(const Transform& transform) {
        return Stored<offsetof(TransformPlacement, localPosition)>(transform);
    }
    static Lanes Scale(const Transform& transform) {
        return Stored<offsetof(TransformPlacement, localScale)>(transform);
    }

    // Whether the level is turned (its rotation != 0). The fast form reads the float's
    // bits: either zero is no turn and NaN is one, as in the float compare, without a
    // float register to clear.
    static bool IsTurned(const Transform& transform) {
        if constexpr (kFastForms) {
            return (BitCast<std::uint32_t>(transform.localRotation) << 1) != 0;
        } else {
            return transform.localRotation != 0.0f;
        }
    }

    static Lanes TurnedBy(Lanes lanes, float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        const float x = lanes[0];
        const float y = lanes[1];
        lanes[0] = x * cosine - y * sine;
        lanes[1] = x * sine + y * cosine;
        return lanes;
    }

    static const Transform* ParentOf(const Transform& transform) { return transform.parent_; }

    // One level of the hierarchy each way. Nearly every object is unturned, and turning
    // by 0 answers its input unchanged, so skipping the turn gives the very same values.
    static Lanes ToParent(const Transform& transform, Lanes local) {
        Lanes turned = local * Scale(transform);
        if (IsTurned(transform)) [[unlikely]]
            turned = TurnedBy(turned, transform.localRotation);
        return Position(transform) + turned;
    }

    // A lane whose scale is zero answers zero.
    static Lanes FromParent(const Transform& transform, Lanes inParent) {
        Lanes unturned = inParent - Position(transform);
        if (IsTurned(transform)) [[unlikely]]
            unturned = TurnedBy(unturned, -transform.localRotation);
        return DivideOrZero(unturned, Scale(transform));
    }

    static Lanes ToWorld(const Transform* transform, Lanes point) {
        for (; transform; transform = ParentOf(*transform)) point = ToParent(*transform, point);
        return point;
    }

    // Undoes the levels from the root down, without a call per level. Most chains are one
    // or two levels long: those need no list of the levels.
    static Lanes FromWorld(const Transform& transform, Lanes point) {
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
    static Lanes LossyScaleOf(const Transform& transform) {
        const Transform* parent = ParentOf(transform);
        const Lanes own = Scale(transform);
        return parent ? own * LossyScaleOf(*parent) : own;
    }

    static Vector3 TransformPoint(const Transform& transform, Vector3 local) {
        return PointOf(ToWorld(&transform, LanesOf(local)));
    }
    static Vector3 InverseTransformPoint(const Transform& transform, Vector3 world) {
        return PointOf(FromWorld(transform, LanesOf(world)));
    }
    static Vector3 PositionOf(const Transform& transform) {
        return PointOf(ToWorld(ParentOf(transform), Position(transform)));
    }
    static Vector3 LossyScale(const Transform& transform) { return PointOf(LossyScaleOf(transform)); }
};

}  // namespace tessera
