/*
 * Paints each map area procedurally, once as a map tile and once as a darkened, very small
 * backdrop. PaintScenery calls Area for both; Area lays the ground first and then hands the raster
 * to the painter of that area's hills, props or sky. Later fills cover earlier ones, so the order
 * of calls is the order from back to front. Positions are in design units and come from Scatter,
 * which depends on nothing but its arguments, so both sizes show the same scene.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

namespace {

using namespace shapes;
using art::Hex;
using art::kWhite;

// This size and both pixel sizes below share the ratio 9:16, so neither picture is distorted. With
// 100 design units across, each raster is about 177.8 units high.
constexpr Vector2 kTileWorldSize{10.8f, 19.2f};
// The map's tiles are painted small (they are mostly gradients and soft shapes) and the
// level's backdrops smaller still, so that stretched they read as a blurred view.
constexpr int kTileWidth = 180;
constexpr int kTileHeight = 320;
constexpr int kBackdropWidth = 45;
constexpr int kBackdropHeight = 80;
constexpr float kDesignWidth = 100.0f;
// The top of a tile turns into the colour the next area's tile starts with, over this share
// of its height, so tiles meet without a seam.
constexpr float kBlendShare = 0.18f;
// The alpha of the dark layer laid over the backdrop.
constexpr float kBackdropDarkening = 0.5f;

struct AreaLook {
    const char* name;
    Color top;
    Color bottom;
};

// The order carries meaning: the index selects the painter in Area, and each tile's top blends
// into the bottom colour of the entry after it.
constexpr std::array<AreaLook, 5> kAreas{{
    {"meadow", Hex(0x7ADB8E), Hex(0x3C9A5A)},
    {"shore", Hex(0xF4DDA6), Hex(0xE2C07A)},
    {"forest", Hex(0x3E8E56), Hex(0x1F5A34)},
    {"mountains", Hex(0x9AA4C8), Hex(0x5E6890)},
    {"night", Hex(0x2E2270), Hex(0x1B1640)},
}};

// A repeatable scatter: the n-th prop's share of the width and of the height.
float Scatter(int n, int salt) {
    const float value = std::sin(static_cast<float>(n * 127 + salt * 311) * 12.9898f) * 43758.547f;
    // Subtracting the floor keeps the result a positive fraction for negative values too: -2.3
    // gives 0.7. Callers pass different salts for x, y and size so that these do not move
    // together.
    return value - std::floor(value);
}

// The n-th of `count` props: beside the path, which winds up the middle of the map, and
// spread evenly up the tile with a little jitter.
Vector2 PropPlace(const Raster& raster, int n, int count, int salt) {
    const float side = n % 2 == 0 ? -1.0f : 1.0f;
    // Even props go left and odd ones right, 22 to 46 units from the centre, which leaves the
    // middle 44 units clear for the path.
    const float x = side * (22.0f + 24.0f * Scatter(n, salt));
    const float step = 1.0f / static_cast<float>(count);
    // Each prop stays within the middle 0.6 of its own slot: of 8 props, the first has a share
    // from 0.025 to 0.1. Slots never overlap and y points down, so later props stand lower and
    // cover those behind them.
    const float share = (static_cast<float>(n) + 0.2f + 0.6f * Scatter(n, salt + 7)) * step;
    return {x, (share - 0.5f) * raster.designHeight() * 0.86f};
}

void Ground(Raster& raster, std::size_t area) {
    const AreaLook& look = kAreas[area];
    // The last area has no successor, so its blend runs from its own top colour to the same
    // colour.
    const Color above = area + 1 < kAreas.size() ? kAreas[area + 1].bottom : look.top;
    const float half = raster.designHeight() * 0.5f;
    const float blendEnd = -half + raster.designHeight() * kBlendShare;
    // The box reaches past the picture on all sides, so its anti-aliased edge never shows at the
    // border.
    const auto everything = RoundedBox({0.0f, 0.0f}, {kDesignWidth, half + 2.0f}, 0.0f);
    raster.Fill(everything, art::Vertical(look.top, look.bottom, blendEnd, half));
    // With half at 88.9, blendEnd is -56.9 and this box runs from -90.9 to -56.9: two units beyond
    // the top, and ending where both gradients have the colour look.top.
    raster.Fill(RoundedBox({0.0f, (blendEnd - half) * 0.5f - 1.0f},
                           {kDesignWidth, (blendEnd + half) * 0.5f + 1.0f}, 0.0f),
                art::Vertical(above, look.top, -half, blendEnd));
}

// Soft bands of hills across the tile.
void Hills(Raster& raster, Color colour, int bands, float phase) {
    const float half = raster.designHeight() * 0.5f;
    for (int band = 0; band < bands; ++band) {
        // For four bands and a half height of 88.9 the ridges lie near -35.6, -6.7, 22.2 and 51.1.
        const float top = -half * 0.4f + static_cast<float>(band) * half * 1.3f / static_cast<float>(bands);
        const float shift = phase + static_cast<float>(band) * 1.9f;
        const auto hill = [top, shift](Vector2 p) {
            // Negative below the wavy ridge. It is the vertical gap to the ridge, not the shortest
            // distance, which is close enough on such gentle slopes.
            return top + 6.0f * std::sin(p.x * 0.08f + shift) - p.y;
        };
        // The flat lower limit cuts the hill into a band 20 to 32 units thick, its soft edge
        // fading into the ground.
        const auto under = Intersect(hill, [top](Vector2 p) { return p.y - (top + 26.0f); });
        raster.Fill(under, art::WithAlpha(art::Shade(colour, 0.08f * static_cast<float>(band % 2)), 0.45f),
                    4.0f);
    }
}

void RoundTree(Raster& raster, Vector2 at, float size) {
    raster.Fill(Capsule(at, at + Vector2{0.0f, 6.0f * size}, 1.4f * size), Hex(0x7A4A26));
    const auto crown = Union(Circle(at + Vector2{0.0f, -2.0f * size}, 5.0f * size),
                             Circle(at + Vector2{3.5f * size, 1.0f * size}, 3.8f * size));
    // The shadow falls on the ground and trunk, so it is painted after the trunk and before the
    // crown.
    art::DropShadow(raster, crown, 2.0f, 1.5f);
    raster.Fill(crown, art::Vertical(Hex(0x6FD36A), Hex(0x2F8A3E), at.y - 7.0f * size, at.y + 5.0f * size));
}

void PineTree(Raster& raster, Vector2 at, float size, Color needles) {
    raster.Fill(Capsule(at + Vector2{0.0f, 4.0f * size}, at + Vector2{0.0f, 8.0f * size}, 1.2f * size),
                Hex(0x5A3418));
    // Tiers go from the bottom up, each 3.5 units higher and 1.4 narrower to a side at size 1.
    // Each is 9 units tall, so it hides the tip of the one below.
    for (int tier = 0; tier < 3; ++tier) {
        const float y = at.y - static_cast<float>(tier) * 3.5f * size;
        const float width = (6.0f - static_cast<float>(tier) * 1.4f) * size;
        const auto layer = Polygon(
            {{at.x - width, y + 5.0f * size}, {at.x + width, y + 5.0f * size}, {at.x, y - 4.0f * size}});
        raster.Fill(layer, art::Vertical(art::Shade(needles, 0.25f), art::Shade(needles, -0.2f),
                                         y - 4.0f * size, y + 5.0f * size));
    }
}

void Rock(Raster& raster, Vector2 at, float size, Color stone) {
    const auto rock = Ellipse(at, {4.5f * size, 2.8f * size});
    art::DropShadow(raster, rock, 1.5f, 1.2f);
    raster.Fill(rock, art::Vertical(art::Shade(stone, 0.25f), art::Shade(stone, -0.25f), at.y - 3.0f * size,
                                    at.y + 3.0f * size));
}

void Flowers(Raster& raster, int count) {
    const Color petals[] = {kWhite, Hex(0xFFE070), Hex(0xFF9AC8)};
    for (int n = 0; n < count; ++n) {
        const Vector2 at{(Scatter(n, 3) - 0.5f) * kDesignWidth,
                         (Scatter(n, 5) - 0.5f) * raster.designHeight()};
        raster.Fill(Circle(at, 0.9f), petals[n % 3], 0.4f);
    }
}

void Meadow(Raster& raster) {
    Hills(raster, Hex(0x2F8A4A), 4, 0.0f);
    Flowers(raster, 40);
    for (int n = 0; n < 8; ++n) RoundTree(raster, PropPlace(raster, n, 8, 1), 1.0f + 0.3f * Scatter(n, 2));
}

void Shore(Raster& raster) {
    const float half = raster.designHeight() * 0.5f;
    // The sea along the right, its edge in gentle bays; it narrows away towards the tile's ends,
    // where the next areas begin.
    const auto sea = [half](Vector2 p) {
        // Past 55% of the half height the shore moves right by 1.2 units for each unit of y. At
        // the tile's ends that adds 48 to the base of 18, beyond the picture's edge at 50 whatever
        // the wave adds.
        const float ends = std::max(0.0f, std::abs(p.y) - half * 0.55f) * 1.2f;
        return 18.0f + ends + 6.0f * std::sin(p.y * 0.06f) - p.x;
    };
    raster.Fill(sea, art::Vertical(Hex(0x5AB8FF), Hex(0x2E78D8), -half, half), 1.0f);
    // The foam straddles the shoreline, so it follows the sea. The field measures sideways, so the
    // line is 1.2 units to either side horizontally and thinner where the shore slants.
    raster.Fill(Outline(sea, 1.2f), art::WithAlpha(kWhite, 0.8f), 0.8f);
    for (int n = 0; n < 14; ++n) {
        const Vector2 at{30.0f + 16.0f * Scatter(n, 9), (Scatter(n, 11) - 0.5f) * raster.designHeight()};
        raster.Fill(Capsule(at, at + Vector2{6.0f, 0.0f}, 0.6f), art::WithAlpha(kWhite, 0.75f), 0.4f);
    }
    for (int n = 0; n < 7; ++n) {
        const Vector2 at{-24.0f - 22.0f * Scatter(n, 13),
                         (Scatter(n, 17) - 0.5f) * raster.designHeight() * 0.9f};
        Rock(raster, at, 0.8f + 0.5f * Scatter(n, 19), Hex(0xA89C90));
    }
}

void Forest(Raster& raster) {
    Hills(raster, Hex(0x174A2A), 3, 1.0f);
    for (int n = 0; n < 16; ++n) {
        PineTree(raster, PropPlace(raster, n, 16, 21), 0.9f + 0.4f * Scatter(n, 23),
                 n % 3 == 0 ? Hex(0x2E7A44) : Hex(0x3A9656));
    }
}

void Mountains(Raster& raster) {
    for (int n = 0; n < 6; ++n) {
        // The foot is moved down 12 units because the peak rises 22 to 30 above it, which leaves
        // the mountain roughly centred on its place.
        const Vector2 foot = PropPlace(raster, n, 6, 31) + Vector2{0.0f, 12.0f};
        const float width = 16.0f + 6.0f * Scatter(n, 33);
        const float height = 22.0f + 8.0f * Scatter(n, 35);
        const Vector2 peak = foot + Vector2{0.0f, -height};
        const auto mountain = Polygon({{foot.x - width, foot.y}, {foot.x + width, foot.y}, peak});
        raster.Fill(mountain, art::Vertical(Hex(0xC8CCE0), Hex(0x5A6088), peak.y, foot.y), 0.5f);
        // Reusing the mountain's own field keeps the snow within its slopes; the second field
        // keeps the top 32%, so 8 units of a mountain 25 high.
        const auto snow =
            Intersect(mountain, [peak, height](Vector2 p) { return p.y - (peak.y + height * 0.32f); });
        raster.Fill(snow, kWhite, 0.5f);
    }
    for (int n = 0; n < 8; ++n)
        Rock(raster, PropPlace(raster, n, 8, 37) + Vector2{0.0f, 6.0f}, 0.8f, Hex(0x8088A8));
}

void Night(Raster& raster) {
    for (int n = 0; n < 60; ++n) {
        const Vector2 at{(Scatter(n, 41) - 0.5f) * kDesignWidth,
                         (Scatter(n, 43) - 0.5f) * raster.designHeight()};
        raster.Fill(Circle(at, 0.5f + 0.5f * Scatter(n, 47)), art::WithAlpha(kWhite, 0.85f), 0.5f);
    }
    const Vector2 moon{-28.0f, -raster.designHeight() * 0.3f};
    raster.Fill(Circle(moon, 9.0f), art::WithAlpha(art::kGoldLight, 0.25f), 6.0f);
    raster.Fill(Intersect(Circle(moon, 7.0f),
                          [moon](Vector2 p) {
                              // Positive inside a circle of radius 6 set up and to the right, so
                              // the intersection bites it out of the disc and leaves a crescent.
                              // The glow is painted before, to lie behind.
                              return 6.0f - (p - moon - Vector2{4.0f, -2.0f}).magnitude();
                          }),
                art::kGoldLight, 0.4f);
    // Painted last, the translucent hills dim the stars behind them instead of hiding them.
    Hills(raster, Hex(0x120E30), 3, 2.0f);
}

Raster Area(std::size_t area, int width, int height) {
    Raster raster(width, height, kDesignWidth);
    Ground(raster, area);
    switch (area) {
        case 0:
            Meadow(raster);
            break;
        case 1:
            Shore(raster);
            break;
        case 2:
            Forest(raster);
            break;
        case 3:
            Mountains(raster);
            break;
        default:
            Night(raster);
            break;
    }
    return raster;
}

}  // namespace

std::size_t SceneryAreaCount() { return kAreas.size(); }

void PaintScenery(ArtBook& book, std::size_t area) {
    // An index past the last area adds nothing to the book; below this check only the night area
    // reaches the default case in Area.
    if (area >= kAreas.size()) return;
    const std::string name = kAreas[area].name;
    book.Add("map/" + name, Area(area, kTileWidth, kTileHeight), kTileWorldSize);
    // The level's backdrop: the same place, blurred by its few pixels and darkened so the
    // board stands out in front.
    Raster backdrop = Area(area, kBackdropWidth, kBackdropHeight);
    const float half = backdrop.designHeight() * 0.5f;
    // This has to follow everything else, since it darkens only what is already painted.
    backdrop.Fill(RoundedBox({0.0f, 0.0f}, {kDesignWidth, half + 2.0f}, 0.0f),
                  art::WithAlpha(art::kNightTop, kBackdropDarkening));
    book.Add("background/" + name, backdrop, kTileWorldSize);
}

}  // namespace tessera
