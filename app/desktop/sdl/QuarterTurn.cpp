/*
 * Builds the turned picture by visiting every target pixel and copying the one source pixel that
 * lands there, so the target has no gaps and no colours are mixed.
 */
#include "app/desktop/sdl/QuarterTurn.h"

#include <cstdint>
#include <cstring>

namespace tessera {

SurfacePtr QuarterTurn::Of(SDL_Surface& picture, int turns, bool flipX, bool flipY) {
    if (picture.format->BytesPerPixel != 4) return nullptr;
    const int width = picture.w;
    const int height = picture.h;
    const bool sideways = turns % 2 == 1;
    SurfacePtr turned(SDL_CreateRGBSurfaceWithFormat(0, sideways ? height : width, sideways ? width : height,
                                                     32, picture.format->format));
    if (!turned) return turned;
    const auto* from = static_cast<const std::uint8_t*>(picture.pixels);
    auto* to = static_cast<std::uint8_t*>(turned->pixels);
    for (int y = 0; y < turned->h; ++y) {
        for (int x = 0; x < turned->w; ++x) {
            // The source pixel that lands here, counted on the flipped picture.
            int sourceX = x;
            int sourceY = y;
            if (turns == 1) {
                // A picture 3 wide and 2 high becomes 2 wide and 3 high: target (0, 0) takes
                // source (0, 1), the old bottom left corner.
                sourceX = y;
                sourceY = height - 1 - x;
            } else if (turns == 2) {
                sourceX = width - 1 - x;
                sourceY = height - 1 - y;
            } else if (turns == 3) {
                sourceX = width - 1 - y;
                sourceY = x;
            }
            // The walk goes from target back to source, so the flips, which come before the turn,
            // are undone after it.
            if (flipX) sourceX = width - 1 - sourceX;
            if (flipY) sourceY = height - 1 - sourceY;
            std::memcpy(to + static_cast<std::ptrdiff_t>(y) * turned->pitch + x * 4,
                        from + static_cast<std::ptrdiff_t>(sourceY) * picture.pitch + sourceX * 4, 4);
        }
    }
    return turned;
}

}  // namespace tessera
