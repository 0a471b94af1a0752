#include "app/desktop/sdl/ShadeFill.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessera {

namespace {

// value / 255 for any product of two bytes, exact, in 16 bits and without a division: the
// vectorised loop keeps eight of these in one register.
constexpr std::uint16_t DivideBy255(std::uint16_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(value + 1 + (value >> 8)) >> 8);
}

// The bytes of one pixel are added in the target's own order, so one loop serves every format.
void BlendRow(std::uint8_t* row, int width, std::uint16_t keep, const std::array<std::uint8_t, 4>& added) {
    for (int x = 0; x < width; ++x) {
        std::uint8_t* pixel = row + x * 4;
        for (int channel = 0; channel < 4; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(
                DivideBy255(static_cast<std::uint16_t>(pixel[channel] * keep)) + added[channel]);
        }
    }
}

}  // namespace

bool ShadeFill::Fill(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour) {
    if (target.format->BytesPerPixel != 4) return false;
    // The surface's own clip is the renderer's to set while it draws, so only its bounds count.
    const SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&area, &bounds, &clipped) || colour.a == 0) return true;
    const unsigned alpha = colour.a;
    const auto premultiply = [alpha](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel * alpha / 255);
    };
    const std::uint32_t mapped = SDL_MapRGBA(target.format, premultiply(colour.r), premultiply(colour.g),
                                             premultiply(colour.b), colour.a);
    std::array<std::uint8_t, 4> added{};
    std::memcpy(added.data(), &mapped, added.size());
    if (SDL_MUSTLOCK(&target)) SDL_LockSurface(&target);
    auto* pixels = static_cast<std::uint8_t*>(target.pixels);
    const auto keep = static_cast<std::uint16_t>(255 - alpha);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        BlendRow(pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + clipped.x * 4, clipped.w, keep,
                 added);
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
}

}  // namespace tessera
