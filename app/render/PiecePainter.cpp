/*
 * Paints the playing pieces, plain and special, and the clock badge. PaintPieceColour draws a
 * colour's plain tile once, then paints stripes, wrapping, or a fuse and count disc over copies of
 * it. Stripes and Wrapping take their outline from the same art::PieceShape as the tile, so the
 * decoration follows its edge. PaintOtherPieces adds the pictures that do not vary by colour.
 * Shapes are placed in a picture 100 units wide, centred on (0, 0), with y growing downwards.
 */
#include <string>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

namespace {

using namespace shapes;
using art::kWhite;

constexpr int kPiecePixels = 128;
// Cells draw their pieces at 0.6 scale, so a piece picture spans a cell of 1.2 world
// units at that scale.
constexpr Vector2 kPieceWorldSize{2.0f, 2.0f};

Raster Tile(int colour) {
    Raster raster(kPiecePixels, kPiecePixels, 100.0f);
    art::GlossyTile(raster, art::PieceShape(colour), art::kPieceColours[colour]);
    return raster;
}

void Stripes(Raster& raster, int colour, bool across) {
    // Length and thickness swap with the direction. Bands at -14, 0 and 14, each 3.8 to either
    // side, leave gaps of 14 - 7.6 = 6.4.
    auto band = [across](float offset) {
        return RoundedBox(across ? Vector2{0.0f, offset} : Vector2{offset, 0.0f},
                          across ? Vector2{50.0f, 3.8f} : Vector2{3.8f, 50.0f}, 3.0f);
    };
    const auto bands = Union(Union(band(-14.0f), band(0.0f)), band(14.0f));
    // Shrunk by 5, so the bands and their shifted shadow stop short of the tile's edge.
    const auto inside = Grow(art::PieceShape(colour), -5.0f);
    raster.Fill(Intersect(inside, Moved(bands, {0.0f, 1.5f})), art::kShadow, 1.5f);
    raster.Fill(Intersect(inside, bands), art::WithAlpha(kWhite, 0.95f), 0.8f);
}

void Wrapping(Raster& raster, int colour) {
    const auto inside = Grow(art::PieceShape(colour), -3.0f);
    const auto ribbon =
        Union(RoundedBox({0.0f, 0.0f}, {6.0f, 50.0f}, 0.0f), RoundedBox({0.0f, 0.0f}, {50.0f, 6.0f}, 0.0f));
    raster.Fill(Intersect(inside, ribbon),
                art::Vertical(art::kGoldLight, art::Shade(art::kGold, -0.2f), -40.0f, 40.0f));
    // Unlike the ribbon, the bow is not cut to the tile's outline and may stand out above it. Its
    // top is at -40 - 7.5 = -47.5, still inside the picture.
    const auto bow =
        Union(Union(Ellipse({-12.0f, -40.0f}, {12.0f, 7.5f}), Ellipse({12.0f, -40.0f}, {12.0f, 7.5f})),
              Circle({0.0f, -39.0f}, 5.5f));
    art::DropShadow(raster, bow, 2.0f, 2.0f);
    raster.Fill(bow, art::Vertical(art::kGoldLight, art::Shade(art::kGold, -0.25f), -48.0f, -32.0f));
    raster.Fill(Grow(Outline(bow, 0.0f), 0.7f), art::WithAlpha(art::Shade(art::kGold, -0.45f), 0.6f));
}

void Fuse(Raster& raster) {
    raster.Fill(Capsule({12.0f, -30.0f}, {22.0f, -42.0f}, 3.0f), art::Hex(0x4A3020));
    // The soft glow goes under the four-pointed spark; both are centred just past the cord's end.
    raster.Fill(Circle({24.0f, -44.0f}, 9.0f), art::Hex(0xFFE070, 0.7f), 6.0f);
    raster.Fill(Grow(Polygon(RingCorners({24.0f, -44.0f}, 4, 8.0f, 2.5f)), 0.5f), art::Hex(0xFFFBE0));
}

// Large enough for two digits a third of a cell tall (the countdown label sits on it).
void CountDisc(Raster& raster) {
    const auto disc = Circle({0.0f, 4.0f}, 27.0f);
    art::DropShadow(raster, disc, 2.0f, 2.5f);
    raster.Fill(disc, art::Vertical(kWhite, art::Hex(0xE4DEF0), -23.0f, 31.0f));
}

Raster ColourBomb() {
    Raster raster(kPiecePixels, kPiecePixels, 100.0f);
    const auto sphere = Circle({0.0f, 0.0f}, 40.0f);
    art::DropShadow(raster, sphere);
    raster.Fill(sphere, art::Radial({-12.0f, -14.0f}, 56.0f, art::Hex(0x54487E), art::Hex(0x120D26)));
    constexpr int kSpeckles = 26;
    for (int i = 0; i < kSpeckles; ++i) {
        // Spreads the speckles like sunflower seeds: the square root keeps them equally dense from
        // centre to rim, and turning by the golden angle (2.39996 radians) stops them lining up.
        // The radius runs from about 4.6 to 32.7, so with a glow radius of 6 the outermost reaches
        // 38.7, inside the sphere's 40.
        const float radius = 33.0f * std::sqrt((static_cast<float>(i) + 0.5f) / kSpeckles);
        const float angle = static_cast<float>(i) * 2.39996f;
        const Vector2 at{radius * std::cos(angle), radius * std::sin(angle)};
        // Cycles through the first six piece colours, so the table must hold at least six.
        const Color colour = art::kPieceColours[i % 6];
        raster.Fill(Circle(at, 6.0f), art::WithAlpha(colour, 0.35f), 3.0f);
        raster.Fill(Circle(at, 3.6f), art::Shade(colour, 0.2f), 0.6f);
    }
    art::Highlight(raster, sphere, {-10.0f, -20.0f}, {22.0f, 12.0f}, 0.55f);
    return raster;
}

Raster Hazelnut() {
    Raster raster(kPiecePixels, kPiecePixels, 100.0f);
    const auto nut = Ellipse({0.0f, 8.0f}, {30.0f, 34.0f});
    art::GlossyTile(raster, nut, art::Hex(0xB8692C));
    // The box cuts the ellipse off at y = -30 + 22 = -8, which gives the cap a straight lower
    // edge.
    const auto cap =
        Intersect(Ellipse({0.0f, -14.0f}, {35.0f, 21.0f}), RoundedBox({0.0f, -30.0f}, {40.0f, 22.0f}, 0.0f));
    art::DropShadow(raster, cap, 2.0f, 2.0f);
    raster.Fill(cap, art::Vertical(art::Hex(0x8A5428), art::Hex(0x5A3216), -34.0f, -8.0f));
    // Seven slanted strokes, 8 apart; the cap shrunk by 2 clips them, so its rim stays plain.
    for (float x = -24.0f; x <= 24.0f; x += 8.0f) {
        raster.Fill(Intersect(Grow(cap, -2.0f), Capsule({x - 6.0f, -30.0f}, {x + 6.0f, -10.0f}, 0.9f)),
                    art::Hex(0xB07A46, 0.8f));
    }
    raster.Fill(Capsule({0.0f, -34.0f}, {2.0f, -45.0f}, 3.0f), art::Hex(0x5A3216));
    return raster;
}

Raster Cherry() {
    Raster raster(kPiecePixels, kPiecePixels, 100.0f);
    const Color stem = art::Hex(0x3E8E2A);
    // The stems go first and end just inside the fruit, whose tops are at y = -3 and 1, so the
    // cherries painted later cover the ends.
    raster.Fill(Capsule({-14.0f, 0.0f}, {6.0f, -38.0f}, 2.6f), stem);
    raster.Fill(Capsule({16.0f, 4.0f}, {6.0f, -38.0f}, 2.6f), stem);
    raster.Fill(Ellipse({20.0f, -36.0f}, {13.0f, 6.5f}),
                art::Vertical(art::Hex(0x7EE060), stem, -42.0f, -30.0f));
    const Color red = art::Hex(0xE0102A);
    art::GlossyTile(raster, Circle({-15.0f, 16.0f}, 19.0f), red);
    art::GlossyTile(raster, Circle({16.0f, 20.0f}, 19.0f), red);
    return raster;
}

Raster ClockBadge() {
    Raster raster(64, 64, 100.0f);
    art::GlossyTile(raster, Circle({0.0f, 0.0f}, 42.0f), art::kPieceColours[4], 7.0f);
    raster.Fill(Circle({0.0f, 2.0f}, 30.0f), kWhite);
    const Color ink = art::Hex(0x3A2A4A);
    raster.Fill(
        Union(Capsule({0.0f, 2.0f}, {0.0f, -20.0f}, 3.5f), Capsule({0.0f, 2.0f}, {14.0f, 2.0f}, 3.5f)), ink);
    // Painted after the hands, to cover the point where they meet.
    raster.Fill(Circle({0.0f, 2.0f}, 5.0f), art::kDanger);
    return raster;
}

}  // namespace

// The colour must be a valid index into kPieceColours. Colour 3 yields "piece/3", "piece/3/h",
// "piece/3/v", "piece/3/package" and "piece/3/bomb".
void PaintPieceColour(ArtBook& book, int colour) {
    const std::string name = "piece/" + std::to_string(colour);
    const Raster plain = Tile(colour);
    book.Add(name, plain, kPieceWorldSize);
    for (const bool across : {true, false}) {
        // The helpers paint into the raster they are given, so each special piece starts from its
        // own copy and plain stays unmarked.
        Raster striped = plain;
        Stripes(striped, colour, across);
        book.Add(name + (across ? "/h" : "/v"), striped, kPieceWorldSize);
    }
    Raster wrapped = plain;
    Wrapping(wrapped, colour);
    book.Add(name + "/package", wrapped, kPieceWorldSize);
    Raster timed = plain;
    Fuse(timed);
    CountDisc(timed);
    book.Add(name + "/bomb", timed, kPieceWorldSize);
}

void PaintOtherPieces(ArtBook& book) {
    book.Add("piece/colorbomb", ColourBomb(), kPieceWorldSize);
    book.Add("piece/ingredient1", Hazelnut(), kPieceWorldSize);
    book.Add("piece/ingredient2", Cherry(), kPieceWorldSize);
    // Rides on a piece at twice the piece's scale: a badge of about a third of a cell. The
    // map's goal icons show it at the size of the other goals' pictures.
    const Raster clock = ClockBadge();
    // At twice the 0.6 scale this is 0.35 x 1.2 = 0.42 world units, against a cell of 1.2.
    book.Add("piece/5sec", clock, {0.35f, 0.35f});
    book.Add("map/clock", clock, {1.5f, 1.5f});
}

}  // namespace tessera
