/*
 * Paints the board's pictures: cells, the blocks that sit on them, the rim, the exit arrow and the
 * backdrop. Each function fills a raster in layers, later fills covering earlier ones, and
 * PaintBoard stores the results in the book under the names they are looked up by. Coordinates are
 * centred on the picture with y growing downwards, so "top" means negative y. The rim pieces share
 * one set of measures, which must agree for their bands to meet.
 */
#include <string>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

namespace {

using namespace shapes;
using art::kWhite;

constexpr int kCellPixels = 128;
constexpr Vector2 kCellWorldSize{1.2f, 1.2f};
// The board's rim, in design units of a hundredth of a world unit around a cell centre
// (cells are 120 apart). The level places an edge picture 42.5 from the centre of a border
// cell, towards the outside, turned so that its left side faces outwards; the band sits
// on its left, just outside the cell. Corner pictures sit on the cell's centre: the outer
// one bends round the bottom right, the inner one (in a hole) round the top left.
constexpr float kRimInner = 59.5f;
constexpr float kRimOuter = 72.5f;
constexpr float kEdgeCentre = 42.5f;
constexpr float kHoleEdgeCentre = 39.5f;
constexpr Vector2 kEdgeWorldSize{0.6f, 1.2f};
constexpr Vector2 kCornerWorldSize{1.45f, 1.45f};
constexpr Color kRimLight = art::Hex(0xB4A8FF);
constexpr Color kRimDark = art::Hex(0x6E60D0);

// Cell pictures use 100 units for a cell of 1.2 world units, so one unit here is 0.012 of the
// world. The rim below uses units of 0.01; its numbers do not carry over.
Raster CellRaster() { return Raster(kCellPixels, kCellPixels, 100.0f); }
// Half a side of 49 leaves one unit free at each border. The corner radius shrinks half as fast as
// the side: an inset of 4 gives a half side of 45 and a radius of 7.
auto CellBox(float inset = 0.0f) {
    return RoundedBox({0.0f, 0.0f}, {49.0f - inset, 49.0f - inset}, 9.0f - inset * 0.5f);
}

Raster Cell(Color tone) {
    Raster raster = CellRaster();
    raster.Fill(CellBox(), tone);
    // A faint light strip from y = -50 to -38; the intersection trims it to the cell's round
    // corners.
    raster.Fill(Intersect(CellBox(), RoundedBox({0.0f, -44.0f}, {50.0f, 6.0f}, 0.0f)),
                art::WithAlpha(kWhite, 0.05f), 1.0f);
    raster.Fill(Outline(CellBox(0.5f), 0.6f), art::WithAlpha(kWhite, 0.06f));
    return raster;
}

// Frosted glass; a second layer is thicker and cracked.
Raster Glass(bool cracked) {
    Raster raster = CellRaster();
    const float frost = cracked ? 0.62f : 0.42f;
    raster.Fill(CellBox(2.0f),
                art::Vertical(art::Hex(0xE8F4FF, frost), art::Hex(0xA8C8F0, frost), -48.0f, 48.0f));
    raster.Fill(Outline(CellBox(4.0f), 2.0f), art::WithAlpha(kWhite, 0.55f), 0.8f);
    for (const float offset : {-18.0f, 4.0f}) {
        raster.Fill(
            Intersect(CellBox(6.0f), Capsule({offset - 20.0f, 30.0f}, {offset + 22.0f, -32.0f}, 4.0f)),
            art::WithAlpha(kWhite, 0.28f), 2.0f);
    }
    if (cracked) {
        const Color crack = art::Hex(0x2A3A70, 0.7f);
        const Vector2 hub{6.0f, -4.0f};
        for (const Vector2 end : {Vector2{-40.0f, -30.0f}, Vector2{40.0f, -38.0f}, Vector2{-30.0f, 40.0f},
                                  Vector2{44.0f, 24.0f}, Vector2{-6.0f, 44.0f}}) {
            // Each crack is two strokes that meet beside the midpoint, shifted at right angles by
            // 12 % of the length. For the end (-40, -30) the midpoint is (-17, -17) and the bend
            // about (-20.1, -11.5).
            const Vector2 bend =
                hub + (end - hub) * 0.5f + Vector2{(end.y - hub.y) * 0.12f, (hub.x - end.x) * 0.12f};
            raster.Fill(Union(Capsule(hub, bend, 1.3f), Capsule(bend, end, 0.9f)), crack, 0.6f);
        }
    }
    return raster;
}

// A cage that takes more hits has a gold frame.
Raster Cage(bool reinforced) {
    Raster raster = CellRaster();
    const auto frame = Outline(CellBox(5.0f), 3.5f);
    // Held as a Field rather than auto because the loop keeps assigning a larger union to the same
    // variable.
    Field bars = frame;
    // Seven steps, each adding one bar per diagonal. The outermost, at -60 and 60, cross only the
    // corners, and the intersection cuts all of them off at the frame.
    for (float t = -60.0f; t <= 60.0f; t += 20.0f) {
        const auto rising = Capsule({t - 50.0f, 50.0f}, {t + 50.0f, -50.0f}, 2.2f);
        const auto falling = Capsule({t - 50.0f, -50.0f}, {t + 50.0f, 50.0f}, 2.2f);
        bars = Union(bars, Intersect(CellBox(5.0f), Union(rising, falling)));
    }
    // The joined bars are shadowed as one shape before they are painted, so no bar casts a shadow
    // onto another.
    raster.Fill(Moved(bars, {1.0f, 2.5f}), art::kShadow, 1.5f);
    raster.Fill(bars, art::Vertical(art::Hex(0xF4F6FA), art::Hex(0x8890A0), -48.0f, 48.0f));
    raster.Fill(Grow(frame, -2.0f), reinforced ? art::kGold : art::WithAlpha(kWhite, 0.5f));
    return raster;
}

Raster Stone() {
    Raster raster = CellRaster();
    art::DropShadow(raster, CellBox(3.0f));
    raster.Fill(CellBox(3.0f), art::Vertical(art::Hex(0xA8A2B0), art::Hex(0x6C6674), -46.0f, 46.0f));
    // The inner face has a gentler gradient than the body under it, which leaves the body showing
    // as a bevelled border 6 units wide.
    raster.Fill(CellBox(9.0f), art::Vertical(art::Hex(0x9C96A6), art::Hex(0x847E8E), -40.0f, 40.0f));
    for (const Vector2 spot :
         {Vector2{-18.0f, -14.0f}, Vector2{16.0f, 10.0f}, Vector2{-8.0f, 22.0f}, Vector2{22.0f, -22.0f}}) {
        raster.Fill(Ellipse(spot, {9.0f, 6.0f}), art::Hex(0x6A6472, 0.5f), 2.0f);
    }
    raster.Fill(Capsule({-30.0f, -4.0f}, {-4.0f, 6.0f}, 0.9f), art::Hex(0x4A4452, 0.6f));
    art::Highlight(raster, CellBox(9.0f), {-12.0f, -30.0f}, {30.0f, 10.0f}, 0.3f);
    return raster;
}

Raster Steel() {
    Raster raster = CellRaster();
    art::DropShadow(raster, CellBox(2.0f));
    raster.Fill(CellBox(2.0f), art::Vertical(art::Hex(0x5A6270), art::Hex(0x22262E), -48.0f, 48.0f));
    raster.Fill(CellBox(8.0f), art::Vertical(art::Hex(0x454C58), art::Hex(0x2E333C), -40.0f, 40.0f));
    for (const float x : {-32.0f, 32.0f}) {
        for (const float y : {-32.0f, 32.0f}) {
            art::GlossyTile(raster, Circle({x, y}, 5.5f), art::Hex(0xA0A8B4), 1.5f);
        }
    }
    raster.Fill(Intersect(CellBox(8.0f), Capsule({-40.0f, 10.0f}, {10.0f, -40.0f}, 5.0f)),
                art::WithAlpha(kWhite, 0.08f), 3.0f);
    return raster;
}

Raster Bramble() {
    Raster raster = CellRaster();
    const Color vine = art::Hex(0x2F7A2A);
    const Vector2 path[] = {{-44.0f, 30.0f}, {-20.0f, 6.0f}, {4.0f, 24.0f}, {26.0f, -4.0f}, {44.0f, -30.0f}};
    const Vector2 second[] = {
        {-40.0f, -34.0f}, {-14.0f, -20.0f}, {10.0f, -36.0f}, {30.0f, 20.0f}, {40.0f, 42.0f}};
    for (const auto* curve : {path, second}) {
        // Iterating over pointers loses the array lengths, so the 5 must match the points in both
        // curves. Each gives four stems.
        for (int i = 0; i + 1 < 5; ++i) {
            const auto stem = Capsule(curve[i], curve[i + 1], 4.5f);
            raster.Fill(Moved(stem, {1.0f, 2.5f}), art::kShadow, 2.0f);
            raster.Fill(stem, art::Vertical(art::Hex(0x58B84A), vine, -40.0f, 40.0f));
            // The thorn sits at the stem's midpoint and points straight up by 10 units, whatever
            // the stem's slope.
            const Vector2 mid = (curve[i] + curve[i + 1]) * 0.5f;
            raster.Fill(
                Polygon({mid + Vector2{-3.0f, 0.0f}, mid + Vector2{3.0f, 0.0f}, mid + Vector2{0.0f, -10.0f}}),
                art::Hex(0xD8E8A0));
            const Vector2 leaf = curve[i + 1] + Vector2{6.0f, 6.0f};
            raster.Fill(Ellipse(leaf, {8.0f, 5.0f}),
                        art::Vertical(art::Hex(0x8EE070), art::Hex(0x3E9A34), leaf.y - 5.0f, leaf.y + 5.0f));
        }
    }
    return raster;
}

// The gradient spans a corner picture's full height, -72.5 to 72.5. An edge picture reaches only
// 60 either way, so it shows the middle part of the same ramp.
auto RimPaint() { return art::Vertical(kRimLight, kRimDark, -kRimOuter, kRimOuter); }

Raster RimEdge() {
    Raster raster(48, 96, 60.0f);
    // 42.5 - 72.5 = -30, the left border of a picture 60 units wide. The band covers -30 to -17;
    // placed 42.5 out with its left side outwards, it lies 59.5 to 72.5 from the cell's centre.
    const float left = kEdgeCentre - kRimOuter;
    raster.Fill(RoundedBox({left + (kRimOuter - kRimInner) * 0.5f, 0.0f},
                           {(kRimOuter - kRimInner) * 0.5f, 60.0f}, 0.0f),
                RimPaint());
    return raster;
}

// An L of two bands: down the right and along the bottom, rounded where they meet.
Raster RimOuterCorner() {
    Raster raster(116, 116, 2.0f * kRimOuter);
    const float middle = (kRimInner + kRimOuter) * 0.5f;
    const float half = (kRimOuter - kRimInner) * 0.5f;
    // Half a band's length: (72.5 + 60) / 2 = 66.25. Centred at 6.25, each band runs from -60, the
    // cell's border, to 72.5, the rim's outer side.
    const float reach = (kRimOuter + 60.0f) * 0.5f;
    const auto bands = Union(RoundedBox({middle, reach - 60.0f}, {half, reach}, 0.0f),
                             RoundedBox({reach - 60.0f, middle}, {reach, half}, 0.0f));
    // The radius is 13, the band's full width, so the arc's centre falls on the bend's inner
    // corner at (59.5, 59.5).
    raster.Fill(Intersect(bands, RoundedBox({0.0f, 0.0f}, {kRimOuter, kRimOuter}, 2.0f * half)), RimPaint());
    return raster;
}

// Inside a hole whose left and top neighbours are open: bands along its left and top.
Raster RimInnerCorner() {
    Raster raster(116, 116, 2.0f * kRimOuter);
    const float half = (kRimOuter - kRimInner) * 0.5f;
    // Where the level's edge pictures in holes put their band (they sit nearer the centre).
    const float middle = -(kRimOuter - (kEdgeCentre - kHoleEdgeCentre)) + half;
    // Here middle is -(72.5 - 3) + 6.5 = -63, so the bands cover -69.5 to -56.5. That matches an
    // edge picture placed 39.5 out, whose band spans 56.5 to 69.5. Lengthwise they run from -72.5
    // to 60.
    const float reach = (kRimOuter + 60.0f) * 0.5f;
    raster.Fill(Union(RoundedBox({middle, 60.0f - reach}, {half, reach}, 0.0f),
                      RoundedBox({60.0f - reach, middle}, {reach, half}, 0.0f)),
                RimPaint());
    return raster;
}

Raster ExitArrow() {
    Raster raster(96, 96, 100.0f);
    // The tip is at positive y, so the arrow points down.
    const auto arrow = Grow(Polygon({{-14.0f, -40.0f},
                                     {14.0f, -40.0f},
                                     {14.0f, 0.0f},
                                     {34.0f, 0.0f},
                                     {0.0f, 38.0f},
                                     {-34.0f, 0.0f},
                                     {-14.0f, 0.0f}}),
                            4.0f);
    art::GlossyTile(raster, arrow, art::kPieceColours[3]);
    return raster;
}

Raster Backdrop() {
    // Few pixels suffice for a plain vertical gradient. The 54 to 96 ratio equals that of the 10.8
    // x 19.2 world size, and 100 units of width make about 178 of height, hence the gradient's -89
    // to 89.
    Raster raster(54, 96, 100.0f);
    raster.Fill(RoundedBox({0.0f, 0.0f}, {60.0f, 100.0f}, 0.0f),
                art::Vertical(art::kNightTop, art::kNightBottom, -89.0f, 89.0f));
    return raster;
}

}  // namespace

// ArtBook may run this on a thread beside the other painters; it touches the book only through
// Add, which locks. Each world size must keep its raster's proportions, or the picture is
// stretched: the edge's 48 x 96 pixels go with 0.6 x 1.2.
void PaintBoard(ArtBook& book) {
    book.Add("cell/0", Cell(art::Hex(0x3B3384, 0.85f)), kCellWorldSize);
    book.Add("cell/1", Cell(art::Hex(0x463D96, 0.85f)), kCellWorldSize);
    book.Add("block/single", Glass(false), kCellWorldSize);
    book.Add("block/double", Glass(true), kCellWorldSize);
    book.Add("block/wire", Cage(false), kCellWorldSize);
    book.Add("block/wire_multi", Cage(true), kCellWorldSize);
    book.Add("block/solid", Stone(), kCellWorldSize);
    book.Add("block/undestroyable", Steel(), kCellWorldSize);
    book.Add("block/thriving", Bramble(), kCellWorldSize);
    book.Add("outline/edge", RimEdge(), kEdgeWorldSize);
    book.Add("outline/inner_corner", RimInnerCorner(), kCornerWorldSize);
    book.Add("outline/outer_corner", RimOuterCorner(), kCornerWorldSize);
    book.Add("exit/arrow", ExitArrow(), {0.8f, 0.8f});
    book.Add("background/game", Backdrop(), {10.8f, 19.2f});
}

}  // namespace tessera
