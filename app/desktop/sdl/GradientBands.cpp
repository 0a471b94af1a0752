/*
 * Stretches a picture into a column one pixel wide and as tall as asked, then merges neighbouring
 * rows of equal colour into bands. The last result is kept, and the returned reference shows new
 * contents after a call with another picture or height.
 */
#include "app/desktop/sdl/GradientBands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/desktop/sdl/SurfacePtr.h"

namespace tessera {

const std::vector<GradientBands::Band>& GradientBands::Of(SDL_Surface& picture, int height) {
    // The match is by the surface's address and the height; the pixels are not compared.
    if (&picture == picture_ && height == height_) return bands_;
    picture_ = &picture;
    height_ = height;
    bands_.clear();
    SurfacePtr column(SDL_CreateRGBSurfaceWithFormat(0, 1, std::max(height, 1), 32, picture.format->format));
    // The key is already stored, so a failed stretch is remembered as an empty list too.
    if (!column || SDL_SoftStretchLinear(&picture, nullptr, column.get(), nullptr) != 0) return bands_;
    std::uint32_t previous = 0;
    for (int y = 0; y < height; ++y) {
        std::uint32_t pixel = 0;
        std::memcpy(
            &pixel,
            static_cast<const std::uint8_t*>(column->pixels) + static_cast<std::ptrdiff_t>(y) * column->pitch,
            sizeof pixel);
        // Rows A, A, B become a band at 0 of height 2 and one at 2 of height 1. The empty check
        // matters because the first pixel may itself be 0, the starting value of previous.
        if (!bands_.empty() && pixel == previous) {
            ++bands_.back().height;
            continue;
        }
        Band band{y, 1, {}};
        SDL_GetRGBA(pixel, column->format, &band.colour.r, &band.colour.g, &band.colour.b, &band.colour.a);
        bands_.push_back(band);
        previous = pixel;
    }
    return bands_;
}

}  // namespace tessera
