/*
 * Paints the level map's markers and the parts of the prize wheel and files them in the art book.
 * The functions layer fills on a Raster 100 units wide, centred on (0, 0) with y growing
 * downwards, and PaintMap gives the results their names and world sizes. LockedMarker paints over
 * a finished Marker, so a change to Marker shows there too.
 */
#include <cmath>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

namespace {

using namespace shapes;
using art::kWhite;

constexpr Vector2 kMarkerWorldSize{1.0f, 1.0f};

Raster PathDot() {
    Raster raster(32, 32, 100.0f);
    const auto dot = Circle({0.0f, 0.0f}, 34.0f);
    art::DropShadow(raster, dot, 8.0f, 8.0f);
    raster.Fill(dot, art::Vertical(art::Hex(0xFFFBF0), art::Hex(0xE9D9C0), -34.0f, 34.0f));
    return raster;
}

Raster Marker(Color base) {
    Raster raster(96, 96, 100.0f);
    const auto disc = Circle({0.0f, 0.0f}, 42.0f);
    art::DropShadow(raster, disc);
    // The white disc of 42 stays visible as a 6-unit rim round the coloured one of 36.
    raster.Fill(disc, kWhite);
    art::GlossyTile(raster, Circle({0.0f, 0.0f}, 36.0f), base);
    return raster;
}

Raster LockedMarker() {
    Raster raster = Marker(art::Hex(0x9A96A4));
    raster.Fill(Outline(Circle({0.0f, -6.0f}, 11.0f), 3.5f), art::Hex(0x5A5866));
    // The body starts at y = 10 - 13 = -3 and covers the lower part of the shackle's ring, so it
    // has to come after it.
    raster.Fill(RoundedBox({0.0f, 10.0f}, {16.0f, 13.0f}, 4.0f), art::Hex(0x5A5866));
    raster.Fill(Circle({0.0f, 9.0f}, 3.5f), art::Hex(0xC8C4D0));
    return raster;
}

Raster Pin() {
    Raster raster(96, 96, 100.0f);
    // At y = 4 the circle still reaches about 23 to either side, so the spike's upper corners at
    // 20 are hidden inside it.
    const auto pin =
        Union(Circle({0.0f, -12.0f}, 28.0f), Polygon({{-20.0f, 4.0f}, {20.0f, 4.0f}, {0.0f, 44.0f}}));
    art::GlossyTile(raster, pin, art::Shade(art::kDanger, 0.2f));
    raster.Fill(Circle({0.0f, -12.0f}, 12.0f), kWhite);
    return raster;
}

// One eighth of the prize wheel, pointing up from the hub; white so the rules' tint colours it.
Raster WheelSegment() {
    Raster raster(128, 128, 100.0f);
    const float spread = kPi / 8.0f;
    // The half angle is 22.5 degrees, so eight copies turned about the hub at (0, 48) close the
    // circle. The wedge is 100 long and about 41 to either side at its far end; cutting it with a
    // circle of 96 round the same hub turns that end into an arc.
    const auto wedge =
        Polygon({{0.0f, 48.0f}, {-std::tan(spread) * 100.0f, -52.0f}, {std::tan(spread) * 100.0f, -52.0f}});
    const auto segment = Intersect(wedge, Circle({0.0f, 48.0f}, 96.0f));
    raster.Fill(segment, art::Vertical(kWhite, art::Hex(0xD8D0E8), -50.0f, 48.0f));
    raster.Fill(Outline(segment, 1.2f), art::Hex(0xA090C0, 0.8f));
    return raster;
}

Raster WheelPointer() {
    Raster raster(64, 64, 100.0f);
    art::GlossyTile(raster, Grow(Polygon({{-26.0f, -36.0f}, {26.0f, -36.0f}, {0.0f, 36.0f}}), 5.0f),
                    art::kGold);
    return raster;
}

Raster WheelHub() {
    Raster raster(96, 96, 100.0f);
    art::GlossyTile(raster, Circle({0.0f, 0.0f}, 40.0f), art::kGold);
    art::GlossyTile(raster, Grow(Polygon(RingCorners({0.0f, 2.0f}, 5, 24.0f, 10.0f)), 2.0f),
                    art::Shade(art::kDanger, 0.2f));
    return raster;
}

Raster WheelRim() {
    Raster raster(192, 192, 100.0f);
    // Inside the picture with its shadow, which a turning wheel would otherwise cut.
    const auto rim = Outline(Circle({0.0f, 0.0f}, 44.0f), 3.0f);
    art::DropShadow(raster, rim, 1.5f, 1.5f);
    raster.Fill(rim, art::Vertical(art::kGoldLight, art::Shade(art::kGold, -0.3f), -47.0f, 47.0f));
    for (int i = 0; i < 16; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        // The dots sit on the rim's middle line, 22.5 degrees apart; their radius of 1.6 keeps
        // them within its 3 units to either side.
        raster.Fill(Circle(Vector2{std::cos(angle), std::sin(angle)} * 44.0f, 1.6f), kWhite, 0.8f);
    }
    return raster;
}

}  // namespace

// The "map/" prefix is shared with the landscape areas of PaintScenery and with "map/clock" from
// PaintOtherPieces, so check a new name against both.
void PaintMap(ArtBook& book) {
    book.Add("map/path_dot", PathDot(), {0.3f, 0.3f});
    book.Add("map/marker", Marker(art::Hex(0xB05CF0)), kMarkerWorldSize);
    book.Add("map/marker_done", Marker(art::Shade(art::kGold, -0.05f)), kMarkerWorldSize);
    book.Add("map/marker_locked", LockedMarker(), kMarkerWorldSize);
    book.Add("map/pin", Pin(), kMarkerWorldSize);
    book.Add("wheel/segment", WheelSegment(), {2.0f, 2.0f});
    book.Add("wheel/pointer", WheelPointer(), {0.6f, 0.6f});
    book.Add("wheel/hub", WheelHub(), {1.0f, 1.0f});
    book.Add("wheel/rim", WheelRim(), {4.0f, 4.0f});
}

}  // namespace tessera
