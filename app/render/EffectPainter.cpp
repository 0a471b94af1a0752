/*
 * Paints the effect pictures in code and puts them in the art book under the names the scene asks
 * for. Each painter fills a raster of its own with shapes, mostly from the broad glow at the back
 * to the bright core in front, so the order of the fills matters. PaintEffects then gives each
 * raster its size in world units, apart from its size in pixels.
 */
#include <cmath>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Painters.h"

namespace tessera {

namespace {

using namespace shapes;
using art::kWhite;

Raster Square(int pixels) { return Raster(pixels, pixels, 100.0f); }

// Rays from the centre, alternately long and short.
Field Rays(int count, float longRadius, float shortRadius, float width) {
    // A circle of no radius is a start for the unions; the rays cover its one point anyway.
    Field rays = Circle({0.0f, 0.0f}, 0.0f);
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        // Even rays are long and odd ones short. The count should be even, or the last and first
        // rays, which are neighbours, would both be long.
        const float reach = i % 2 == 0 ? longRadius : shortRadius;
        rays = Union(rays, Capsule({0.0f, 0.0f}, Vector2{std::cos(angle), std::sin(angle)} * reach, width));
    }
    return rays;
}

Raster Explosion() {
    Raster raster = Square(128);
    raster.Fill(Circle({0.0f, 0.0f}, 30.0f), art::Hex(0xFF8A00, 0.55f), 16.0f);
    // Twelve rays stand 30 degrees apart, reaching 46 and 32 units in turn.
    raster.Fill(Rays(12, 46.0f, 32.0f, 3.5f), art::Hex(0xFFD34D, 0.9f), 2.5f);
    raster.Fill(Circle({0.0f, 0.0f}, 18.0f), art::Radial({0.0f, 0.0f}, 18.0f, kWhite, art::Hex(0xFFE070)),
                4.0f);
    return raster;
}

Raster Firework() {
    Raster raster = Square(128);
    for (int i = 0; i < 16; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        // Sixteen streaks share six colours in turn. The last takes index 3 and the first index 0,
        // so the pattern does not repeat an index where the circle closes.
        const Color colour = art::Shade(art::kPieceColours[i % 6], 0.3f);
        raster.Fill(Capsule(direction * 14.0f, direction * 40.0f, 1.6f), art::WithAlpha(colour, 0.8f), 1.2f);
        // The dot spans 41 to 47 units from the centre, just beyond the streak's end at 40.
        raster.Fill(Circle(direction * 44.0f, 3.0f), colour, 2.0f);
    }
    raster.Fill(Circle({0.0f, 0.0f}, 8.0f), kWhite, 5.0f);
    return raster;
}

Raster StripeSweep() {
    // Four times as wide as high, matching the 4.8 by 1.2 world size it is added with; changing
    // one alone would stretch the beam.
    Raster raster(256, 64, 400.0f);
    const auto beam = RoundedBox({0.0f, 0.0f}, {196.0f, 10.0f}, 10.0f);
    raster.Fill(Grow(beam, 8.0f), art::Hex(0x9FE8FF, 0.5f), 12.0f);
    raster.Fill(beam, kWhite, 4.0f);
    return raster;
}

Raster Sparkle() {
    Raster raster = Square(96);
    raster.Fill(Circle({0.0f, 0.0f}, 16.0f), art::Hex(0xFFF1A6, 0.5f), 14.0f);
    raster.Fill(Grow(Polygon(RingCorners({0.0f, 0.0f}, 4, 44.0f, 8.0f)), 1.0f), kWhite, 1.5f);
    raster.Fill(Grow(Polygon(RingCorners({0.0f, 0.0f}, 4, 20.0f, 5.0f, 45.0f)), 0.5f),
                art::WithAlpha(kWhite, 0.8f), 1.0f);
    return raster;
}

Raster Ring() {
    Raster raster = Square(128);
    const auto ring = Outline(Circle({0.0f, 0.0f}, 40.0f), 3.5f);
    raster.Fill(Grow(ring, 3.0f), art::Hex(0x9FE8FF, 0.45f), 6.0f);
    raster.Fill(ring, kWhite, 1.5f);
    return raster;
}

Raster BombBoost() {
    Raster raster = Square(128);
    const auto body = Circle({-4.0f, 6.0f}, 34.0f);
    art::GlossyTile(raster, body, art::Hex(0x3A3450), 5.0f);
    raster.Fill(RoundedBox({18.0f, -26.0f}, {9.0f, 7.0f}, 2.0f), art::Hex(0x8890A0));
    // The fuse ends at (32, -42) and the spark is centred at (34, -44), so the two have to be
    // moved together.
    raster.Fill(Capsule({22.0f, -32.0f}, {32.0f, -42.0f}, 2.5f), art::Hex(0x6A4A30));
    raster.Fill(Circle({34.0f, -44.0f}, 9.0f), art::Hex(0xFFB020, 0.7f), 6.0f);
    raster.Fill(Grow(Polygon(RingCorners({34.0f, -44.0f}, 4, 8.0f, 2.5f)), 0.5f), art::Hex(0xFFFBE0));
    return raster;
}

Raster ColourChange() {
    Raster raster = Square(128);
    for (int i = 0; i < 6; ++i) {
        const float from = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        const float to = from + 2.0f * kPi / 6.0f;
        // Each wedge spans 60 degrees. Its straight outer edge comes no nearer the centre than 60
        // x cos 30, about 52 units, so the circle of 40 cuts it and the rim stays round.
        const auto wedge = Polygon({{0.0f, 0.0f},
                                    Vector2{std::cos(from), std::sin(from)} * 60.0f,
                                    Vector2{std::cos(to), std::sin(to)} * 60.0f});
        raster.Fill(Intersect(Circle({0.0f, 0.0f}, 40.0f), wedge), art::kPieceColours[i], 0.6f);
    }
    raster.Fill(Circle({0.0f, 0.0f}, 14.0f), kWhite, 2.0f);
    art::Highlight(raster, Circle({0.0f, 0.0f}, 40.0f), {-10.0f, -20.0f}, {22.0f, 12.0f}, 0.5f);
    return raster;
}

Raster Particle() {
    Raster raster = Square(32);
    // White takes on a tint's colour unchanged, so one picture serves for particles of any colour.
    raster.Fill(Circle({0.0f, 0.0f}, 24.0f), kWhite, 24.0f);
    return raster;
}

}  // namespace

void PaintEffects(ArtBook& book) {
    // Explosions are shown at half scale.
    book.Add("effect/explosion", Explosion(), {3.0f, 3.0f});
    // The two world sides keep the raster's proportions here and below, so circles stay round.
    book.Add("effect/firework", Firework(), {2.4f, 2.4f});
    book.Add("effect/stripes", StripeSweep(), {4.8f, 1.2f});
    book.Add("effect/replace", Sparkle(), {1.2f, 1.2f});
    book.Add("effect/circle", Ring(), {1.6f, 1.6f});
    book.Add("effect/bomb", BombBoost(), {1.2f, 1.2f});
    book.Add("effect/colour_change", ColourChange(), {1.2f, 1.2f});
    book.Add("effect/particle", Particle(), {0.3f, 0.3f});
}

}  // namespace tessera
