#pragma once

#include "app/desktop/sdl/Raster.h"
#include "app/desktop/sdl/Rgba.h"
#include "app/desktop/sdl/Shapes.h"

// The painting moves every picture shares: gradients, the glossy tile, drop shadows.
namespace tessera::art {

inline constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Rgba kShadow{0.05f, 0.02f, 0.15f, 0.40f};
inline constexpr Rgba kGold = Rgba::Hex(0xFFD34D);
inline constexpr Rgba kGoldLight = Rgba::Hex(0xFFF1A6);
inline constexpr Rgba kGem = Rgba::Hex(0x39E0C0);
inline constexpr Rgba kDanger = Rgba::Hex(0xD80000);
inline constexpr Rgba kPanel = Rgba::Hex(0xFFF6E8);
inline constexpr Rgba kPanelEdge = Rgba::Hex(0xE9D9C0);
inline constexpr Rgba kNightTop = Rgba::Hex(0x1B1640);
inline constexpr Rgba kNightBottom = Rgba::Hex(0x2E2270);

inline constexpr Rgba kPieceColours[6] = {Rgba::Hex(0xF0413C), Rgba::Hex(0xFF9A1F), Rgba::Hex(0xFFD93B),
                                          Rgba::Hex(0x3FD160), Rgba::Hex(0x3A8DFF), Rgba::Hex(0xB05CF0)};

// Top to bottom between two heights.
inline auto Vertical(Rgba top, Rgba bottom, float topY, float bottomY) {
    return [=](Vector2 p) { return Rgba::Mix(top, bottom, std::clamp((p.y - topY) / (bottomY - topY), 0.0f, 1.0f)); };
}

inline auto Radial(Vector2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](Vector2 p) { return Rgba::Mix(inner, outer, std::clamp((p - centre).magnitude() / radius, 0.0f, 1.0f)); };
}

template <class Shape>
void DropShadow(Raster& raster, const Shape& shape, float drop = 4.0f, float blur = 4.0f) {
    raster.Fill(shapes::Moved(shape, {drop * 0.3f, drop}), kShadow, blur);
}

// The lighter oval at the top left that makes a tile read as glossy, kept inside the shape.
template <class Shape>
void Highlight(Raster& raster, const Shape& shape, Vector2 centre, Vector2 radii, float strength = 0.7f) {
    raster.Fill(shapes::Intersect(shapes::Grow(shape, -3.0f), shapes::Ellipse(centre, radii)),
                Vertical(kWhite.WithAlpha(strength), kWhite.WithAlpha(0.05f), centre.y - radii.y, centre.y + radii.y),
                1.2f);
}

// Shadow, darker rim, lit body and highlight: the look of every piece and button.
template <class Shape>
void GlossyTile(Raster& raster, const Shape& shape, Rgba base, float rim = 4.0f) {
    DropShadow(raster, shape);
    raster.Fill(shape, Vertical(base.Shade(-0.30f), base.Shade(-0.50f), -45.0f, 45.0f));
    raster.Fill(shapes::Grow(shape, -rim), Vertical(base.Shade(0.30f), base.Shade(-0.10f), -40.0f, 40.0f));
    Highlight(raster, shape, {-10.0f, -20.0f}, {24.0f, 14.0f});
    raster.Fill(shapes::Intersect(shape, shapes::Circle({-20.0f, -22.0f}, 3.5f)), kWhite.WithAlpha(0.85f), 1.0f);
}

// The shape of each piece colour, sized for a 100-unit cell.
shapes::Field PieceShape(int colour);

}  // namespace tessera::art
