#pragma once

#include <SDL.h>

namespace tessera {

// A flat colour blended over part of a 32-bit surface, with the very rounding of SDL's
// software renderer (each channel: kept * (255 - alpha) / 255 + colour * alpha / 255), but in
// a loop the compiler vectorises: SDL's blended fill goes pixel by pixel, and a shade over the
// whole view is the largest thing a frame draws.
class ShadeFill {
public:
    // The area is cut to the surface. False, having drawn nothing, for a surface that is not
    // 4 bytes a pixel.
    static bool Fill(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour);
};

}  // namespace tessera
