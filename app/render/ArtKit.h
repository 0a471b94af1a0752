#pragma once

#include <cstdint>

#include "app/render/Raster.h"
#include "app/render/Shapes.h"
#include "platform/engine/Color.h"

// The painting moves every picture shares: gradients, the glossy tile, drop shadows.
namespace tessera::art {

// Art is written in sRGB hex, as in ART.md.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Color::FromBytes(static_cast<int>((rgb >> 16) & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                            static_cast<int>(rgb & 0xFFu), static_cast<int>(alpha * 255.0f + 0.5f));
}
constexpr Color WithAlpha(Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }
// Towards black (amount < 0) or white (amount > 0), alpha kept.
constexpr Color Shade(Color colour, float amount) {
    const Color towards =
        amount < 0.0f ? Color{0.0f, 0.0f, 0.0f, colour.a} : Color{1.0f, 1.0f, 1.0f, colour.a};
    return Color::Lerp(colour, towards, amount < 0.0f ? -amount : amount);
}

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kShadow{0.05f, 0.02f, 0.15f, 0.40f};
inline constexpr Color kGold = Hex(0xFFD34D);
inline constexpr Color kGoldLight = Hex(0xFFF1A6);
inline constexpr Color kGem = Hex(0x39E0C0);
inline constexpr Color kDanger = Hex(0xD80000);
inline constexpr Color kPanel = Hex(0xFFF6E8);
inline constexpr Color kPanelEdge = Hex(0xE9D9C0);
inline constexpr Color kNightTop = Hex(0x1B1640);
inline constexpr Color kNightBottom = Hex(0x2E2270);

inline constexpr Color kPieceColours[6] = {Hex(0xF0413C), Hex(0xFF9A1F), Hex(0xFFD93B),
                                           Hex(0x3FD160), Hex(0x3A8DFF), Hex(0xB05CF0)};

// Top to bottom between two heights.
inline auto Vertical(Color top, Color bottom, float topY, float bottomY) {
    return [=](Vector2 p) {
        return Color::Lerp(top, bottom, std::clamp((p.y - topY) / (bottomY - topY), 0.0f, 1.0f));
    };
}

inline auto Radial(Vector2 centre, float radius, Color inner, Color outer) {
    return [=](Vector2 p) {
        return Color::Lerp(inner, outer, std::clamp((p - centre).magnitude() / radius, 0.0f, 1.0f));
    };
}

template <class Shape>
void DropShadow(Raster& raster, const Shape& shape, float drop = 4.0f, float blur = 4.0f) {
    raster.Fill(shapes::Moved(shape, {drop * 0.3f, drop}), kShadow, blur);
}

// The lighter oval at the top left that makes a tile read as glossy, kept inside the shape.
template <class Shape>
void Highlight(Raster& raster, const Shape& shape, Vector2 centre, Vector2 radii, float strength = 0.7f) {
    raster.Fill(shapes::Intersect(shapes::Grow(shape, -3.0f), shapes::Ellipse(centre, radii)),
                Vertical(WithAlpha(kWhite, strength), WithAlpha(kWhite, 0.05f), centre.y - radii.y,
                         centre.y + radii.y),
                1.2f);
}

// Shadow, darker rim, lit body and highlight: the look of every piece and button.
template <class Shape>
void GlossyTile(Raster& raster, const Shape& shape, Color base, float rim = 4.0f) {
    DropShadow(raster, shape);
    raster.Fill(shape, Vertical(Shade(base, -0.30f), Shade(base, -0.50f), -45.0f, 45.0f));
    raster.Fill(shapes::Grow(shape, -rim), Vertical(Shade(base, 0.30f), Shade(base, -0.10f), -40.0f, 40.0f));
    Highlight(raster, shape, {-10.0f, -20.0f}, {24.0f, 14.0f});
    raster.Fill(shapes::Intersect(shape, shapes::Circle({-20.0f, -22.0f}, 3.5f)), WithAlpha(kWhite, 0.85f),
                1.0f);
}

// The shape of each piece colour, sized for a 100-unit cell.
shapes::Field PieceShape(int colour);

}  // namespace tessera::art
