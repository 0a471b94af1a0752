#pragma once

#include <algorithm>
#include <cstdint>

namespace tessera {

// A straight (not premultiplied) sRGB colour with alpha, channels 0..1, as the art is
// authored.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
    }
    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards black (amount < 0) or white (amount > 0).
    constexpr Rgba Shade(float amount) const {
        const float target = amount < 0.0f ? 0.0f : 1.0f;
        const float t = amount < 0.0f ? -amount : amount;
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
    static constexpr Rgba Mix(Rgba from, Rgba to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace tessera
