/*
 * Paints the interface's panels, buttons, icons and bars and files them in the art book under
 * their "ui/" names. Small functions build a Raster by laying fills on top of one another, so the
 * order of the fills decides what covers what. The origin is the picture's centre and y grows
 * downwards; a square picture runs from -50 to 50 each way, whatever its pixel count.
 * PaintInterface gives the pictures their world sizes and, where they stretch, a slice border,
 * then adds the "boost/" aliases.
 */
#include <string>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

namespace {

using namespace shapes;
using art::kWhite;

constexpr Vector2 kIconWorldSize{1.0f, 1.0f};

Raster Square(int pixels) { return Raster(pixels, pixels, 100.0f); }

Raster Panel() {
    Raster raster = Square(96);
    const auto body = RoundedBox({0.0f, 0.0f}, {46.0f, 46.0f}, 22.0f);
    art::DropShadow(raster, body, 2.0f, 2.5f);
    raster.Fill(body, art::kPanelEdge);
    // The same box shrunk by 5 leaves a 5-unit band of the edge colour showing all round.
    raster.Fill(Grow(body, -5.0f), art::Vertical(art::Hex(0xFFFDF6), art::kPanel, -40.0f, 0.0f));
    return raster;
}

Raster Button(Color top, Color bottom) {
    Raster raster = Square(96);
    const auto body = RoundedBox({0.0f, -2.0f}, {46.0f, 42.0f}, 24.0f);
    // The darker copy sits 5 units lower and is painted first, so a lip shows under the face: the
    // face ends at -2 + 42 = 40, the lip at 45.
    raster.Fill(Moved(body, {0.0f, 5.0f}), art::Shade(bottom, -0.40f));
    raster.Fill(body, art::Vertical(top, bottom, -40.0f, 40.0f));
    // The shine box is wider than the button and has square corners; the intersection gives it the
    // button's rounded top, and it ends at y = -26 + 14 = -12.
    raster.Fill(Intersect(Grow(body, -5.0f), RoundedBox({0.0f, -26.0f}, {50.0f, 14.0f}, 0.0f)),
                art::WithAlpha(kWhite, 0.30f), 2.0f);
    return raster;
}

// Growing by 4 rounds the points. The farthest point is then 42 + 4 = 46 from (0, 3), which keeps
// the star inside the picture.
auto StarShape() { return Grow(Polygon(RingCorners({0.0f, 3.0f}, 5, 42.0f, 19.0f)), 4.0f); }

Raster Star(bool earned) {
    Raster raster = Square(96);
    if (earned) {
        art::GlossyTile(raster, StarShape(), art::kGold);
        art::Highlight(raster, StarShape(), {-6.0f, -12.0f}, {20.0f, 12.0f}, 0.6f);
    } else {
        raster.Fill(StarShape(), art::Hex(0x2A2250, 0.75f));
        // Shrinking by 2 first puts the rim line, 1.5 to either side, wholly inside the dark star.
        raster.Fill(Outline(Grow(StarShape(), -2.0f), 1.5f), art::WithAlpha(kWhite, 0.25f));
    }
    return raster;
}

Raster Gem() {
    Raster raster = Square(96);
    const auto gem =
        Polygon({{-26.0f, -30.0f}, {26.0f, -30.0f}, {42.0f, -10.0f}, {0.0f, 40.0f}, {-42.0f, -10.0f}});
    art::GlossyTile(raster, gem, art::kGem);
    const Color facet = art::WithAlpha(kWhite, 0.25f);
    // The two facets meet along y = -10 and reuse the gem's own corners, so moving a corner of the
    // gem means moving it here as well.
    raster.Fill(
        Intersect(gem, Polygon({{-26.0f, -30.0f}, {26.0f, -30.0f}, {14.0f, -10.0f}, {-14.0f, -10.0f}})),
        facet);
    raster.Fill(Intersect(gem, Polygon({{-14.0f, -10.0f}, {14.0f, -10.0f}, {0.0f, 40.0f}})),
                art::WithAlpha(kWhite, 0.12f));
    return raster;
}

Raster Heart() {
    Raster raster = Square(96);
    // Shares its outline with the pieces of colour 5: a new shape for that piece changes the heart
    // too.
    art::GlossyTile(raster, art::PieceShape(5), art::Hex(0xF03C5A));
    return raster;
}

// Palm, fingers and thumb become one shape, so the shadow, rim and gradient in Hand run round the
// whole hand with no seams at the joints.
Field HandShape() {
    Field hand = RoundedBox({4.0f, 18.0f}, {22.0f, 22.0f}, 10.0f);
    hand = Union(hand, Capsule({-8.0f, -36.0f}, {-8.0f, 4.0f}, 7.5f));
    for (const float x : {6.0f, 17.0f}) hand = Union(hand, Capsule({x, -4.0f}, {x, 8.0f}, 6.5f));
    hand = Union(hand, Capsule({26.0f, 4.0f}, {26.0f, 14.0f}, 5.5f));
    return Union(hand, Capsule({-18.0f, 16.0f}, {-28.0f, 2.0f}, 6.0f));
}

Raster Hand() {
    Raster raster = Square(96);
    const Field hand = HandShape();
    art::DropShadow(raster, hand, 4.0f, 4.0f);
    raster.Fill(Grow(hand, 3.0f), art::Hex(0x3A2A4A));
    raster.Fill(hand, art::Vertical(kWhite, art::Hex(0xF0E4D8), -40.0f, 40.0f));
    return raster;
}

Raster Padlock() {
    Raster raster = Square(96);
    // The shackle goes first: its ring reaches down to y = -10 + 24.5 = 14.5, and the body, which
    // starts at -8, hides the lower part.
    raster.Fill(Outline(Circle({0.0f, -10.0f}, 19.0f), 5.5f),
                art::Vertical(art::Hex(0xE0E4EC), art::Hex(0x8890A0), -34.0f, 0.0f));
    const auto body = RoundedBox({0.0f, 16.0f}, {30.0f, 24.0f}, 7.0f);
    art::GlossyTile(raster, body, art::Shade(art::kGold, -0.1f));
    raster.Fill(Union(Circle({0.0f, 12.0f}, 6.0f), Capsule({0.0f, 12.0f}, {0.0f, 26.0f}, 3.0f)),
                art::Hex(0x5A3A10));
    return raster;
}

Raster Bar(Color top, Color bottom) {
    Raster raster(128, 32, 100.0f);
    const auto bar = RoundedBox({0.0f, 0.0f}, {49.0f, 11.0f}, 11.0f);
    raster.Fill(bar, art::Vertical(top, bottom, -11.0f, 11.0f));
    raster.Fill(Intersect(bar, RoundedBox({0.0f, -6.0f}, {46.0f, 3.0f}, 3.0f)), art::WithAlpha(kWhite, 0.35f),
                1.0f);
    return raster;
}

Raster Ribbon() {
    Raster raster(192, 64, 300.0f);
    const Color red = art::Hex(0xE8405A);
    // The side factor mirrors the tail. Its inner edge at 110 lies under the band, which reaches
    // 124 and is painted afterwards, so no gap shows.
    for (const float side : {-1.0f, 1.0f}) {
        raster.Fill(Polygon({{side * 150.0f, -20.0f},
                             {side * 110.0f, -20.0f},
                             {side * 110.0f, 34.0f},
                             {side * 150.0f, 34.0f},
                             {side * 134.0f, 7.0f}}),
                    art::Shade(red, -0.35f));
    }
    const auto band = RoundedBox({0.0f, -4.0f}, {124.0f, 28.0f}, 6.0f);
    art::DropShadow(raster, band);
    raster.Fill(band, art::Vertical(art::Shade(red, 0.15f), art::Shade(red, -0.15f), -32.0f, 24.0f));
    return raster;
}

Raster Plain() {
    Raster raster = Square(8);
    // The box reaches 60 where the picture ends at 50, so the edge pixels are solid white too.
    raster.Fill(RoundedBox({0.0f, 0.0f}, {60.0f, 60.0f}, 0.0f), kWhite);
    return raster;
}

Raster RoundSymbol(Color base, Field symbol) {
    Raster raster = Square(96);
    art::GlossyTile(raster, Circle({0.0f, 0.0f}, 42.0f), base, 5.0f);
    raster.Fill(Moved(symbol, {0.0f, 2.0f}), art::WithAlpha(art::Shade(base, -0.5f), 0.6f), 1.0f);
    raster.Fill(symbol, kWhite);
    return raster;
}

// White, so the rules can tint it gold while it holds a piece; a soft glow keeps it visible
// on both chequer tones.
Raster Cursor() {
    Raster raster = Square(96);
    const auto frame = RoundedBox({0.0f, 0.0f}, {43.0f, 43.0f}, 14.0f);
    raster.Fill(Outline(frame, 6.0f), art::WithAlpha(kWhite, 0.35f), 5.0f);
    raster.Fill(Outline(frame, 3.0f), kWhite, 1.0f);
    return raster;
}

// Nine-sliced like the buttons it rings, with the same corner radius; the orange rim keeps
// the gold visible on the cream panels as well as on the night.
Raster FocusRing() {
    Raster raster = Square(96);
    const auto frame = RoundedBox({0.0f, 0.0f}, {42.0f, 42.0f}, 24.0f);
    // Orange reaches 5.5 to either side of the frame line and gold 2.5, so 3 units of orange stay
    // visible on both sides of the gold.
    raster.Fill(Outline(frame, 5.5f), art::Hex(0xFF8A00), 1.0f);
    raster.Fill(Outline(frame, 2.5f), art::kGold, 1.0f);
    return raster;
}

}  // namespace

void PaintInterface(ArtBook& book) {
    book.Add("ui/panel", Panel(), {2.0f, 2.0f}, 32);
    // The art is square but shown 2 by 1, so its corners must fit in the 34-pixel slice border: 4
    // units of margin and 24 of radius are 28 units, about 27 of the 96 pixels.
    book.Add("ui/button_primary", Button(art::Hex(0xFFB020), art::Hex(0xFF8A00)), {2.0f, 1.0f}, 34);
    book.Add("ui/button_secondary", Button(art::Hex(0x5AC8FA), art::Hex(0x2E9BE0)), {2.0f, 1.0f}, 34);
    book.Add("ui/star", Star(true), kIconWorldSize);
    book.Add("ui/star_empty", Star(false), kIconWorldSize);
    book.Add("ui/gem", Gem(), kIconWorldSize);
    book.Add("ui/heart", Heart(), kIconWorldSize);
    book.Add("ui/hand", Hand(), kIconWorldSize);
    book.Add("ui/padlock", Padlock(), kIconWorldSize);
    book.Add("ui/bar_track", Bar(art::Hex(0x1E1848), art::Hex(0x2E2668)), {4.0f, 1.0f}, 14);
    book.Add("ui/bar_fill", Bar(art::kGoldLight, art::Shade(art::kGold, -0.15f)), {4.0f, 1.0f}, 14);
    book.Add("ui/ribbon", Ribbon(), {6.0f, 2.0f});
    book.Add("ui/white", Plain(), kIconWorldSize);
    book.Add("ui/cursor", Cursor(), {1.2f, 1.2f});
    // Uses the buttons' border of 34, so the ring's corners keep to theirs; change them together.
    book.Add("ui/focus", FocusRing(), {2.0f, 1.0f}, 34);
    const float bar = 6.5f;
    book.Add(
        "ui/close",
        RoundSymbol(art::Shade(art::kDanger, 0.15f), Union(Capsule({-15.0f, -15.0f}, {15.0f, 15.0f}, bar),
                                                           Capsule({-15.0f, 15.0f}, {15.0f, -15.0f}, bar))),
        kIconWorldSize);
    book.Add("ui/plus",
             RoundSymbol(art::kPieceColours[3], Union(Capsule({-18.0f, 0.0f}, {18.0f, 0.0f}, bar),
                                                      Capsule({0.0f, -18.0f}, {0.0f, 18.0f}, bar))),
             kIconWorldSize);
    // The names on the right must match those the painters use. Some come from PaintPieceColour
    // and PaintOtherPieces, which may run at the same time, so a target may not be in the book yet
    // when its alias is made.
    book.Alias("boost/ExtraMoves", "ui/plus");
    book.Alias("boost/Packages", "piece/1/package");
    book.Alias("boost/Stripes", "piece/4/h");
    book.Alias("boost/ExtraTime", "piece/5sec");
    book.Alias("boost/Bomb", "effect/bomb");
    book.Alias("boost/Colorful_bomb", "piece/colorbomb");
    book.Alias("boost/Hand", "ui/hand");
    book.Alias("boost/Random_color", "effect/colour_change");
}

}  // namespace tessera
