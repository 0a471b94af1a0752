/*
 * Value arithmetic for scene positions, matching Vector2 with a third component. Plane vectors
 * convert in by themselves, while going back takes xy() or an explicit cast. Lengths, distances
 * and interpolation include z, so callers that mean plane distance must drop the depth first.
 */
#pragma once

#include <cmath>

#include "platform/engine/Vector2.h"

namespace tessera {

// A position in the scene; z is the drawing depth (smaller is nearer the camera).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // A plane point lifts to depth 0, so 2-D and 3-D values mix freely in arithmetic.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    // Dropping the depth must be asked for.
    explicit constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    // Depth counts here: (3, 0, 4) has length 5, though its plane part is only 3 long.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        const float length = magnitude();
        // As in Vector2, a length up to 1e-6 answers zero rather than a huge or undefined
        // direction.
        return length > 1e-6f ? Vector3{x / length, y / length, z / length} : zero();
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 delta = target - current;
        const float distance = delta.magnitude();
        // Within reach, the target itself is returned, so repeated calls end exactly on it and an
        // equality test can detect arrival. The second test also keeps a zero distance out of the
        // division below when maxDistance is negative.
        if (distance <= maxDistance || distance < 1e-6f) return target;
        // From (0, 0, 0) towards (10, 0, 0) with maxDistance 3, the factor is 0.3 and the result
        // (3, 0, 0).
        return current + delta * (maxDistance / distance);
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact on all three components, so equal plane points at different depths are unequal.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

}  // namespace tessera
