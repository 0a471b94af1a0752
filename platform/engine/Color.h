/*
 * A plain value of four float channels that starts as opaque white, usable in constant
 * expressions.
 */
#pragma once

namespace tessera {

// Linear colour with alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // Art is usually given in bytes (0..255).
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        // 255 becomes 1 and 51 becomes 0.2; values outside the byte range are not clamped.
        return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                static_cast<float>(blue) / 255.0f, static_cast<float>(alpha) / 255.0f};
    }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // t is not clamped: between channels 0.2 and 0.6, t = 0.5 gives 0.4 and t = 2 gives 1.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Compares floats exactly, so a computed colour may differ from a literal by rounding.
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace tessera
