/*
 * Value arithmetic for plane vectors, in inline functions that return new vectors, apart from the
 * compound assignments, which change their left side. Lengths and distances all go through
 * sqrMagnitude.
 */
#pragma once

#include <cmath>

namespace tessera {

// A point or direction in the plane: board positions, screen pixels, interface offsets.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    // Enough for comparing lengths without a square root: (3, 4) gives 25, its magnitude 5.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float length = magnitude();
        // Lengths up to 1e-6 answer zero instead of dividing by almost nothing, so callers must
        // expect a result without direction. (3, 4) gives (0.6, 0.8).
        return length > 1e-6f ? Vector2{x / length, y / length} : zero();
    }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: 0.5 is the midpoint, 1.5 runs past b by half the distance.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the floats exactly, with no tolerance for rounding.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace tessera
