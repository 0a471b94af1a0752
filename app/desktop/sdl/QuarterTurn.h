#pragma once

#include <SDL.h>

#include "app/desktop/sdl/SurfacePtr.h"

namespace tessera {

// A 32-bit picture turned clockwise by whole quarter turns after its flips, pixel for pixel,
// as SDL's software renderer turns a copy by a multiple of 90 degrees: the board's edges and
// corners are one picture each, turned to each side of the board.
class QuarterTurn {
public:
    // Turns counted clockwise, 0 to 3; nullptr when the surface is not 4 bytes a pixel.
    static SurfacePtr Of(SDL_Surface& picture, int turns, bool flipX, bool flipY);
};

}  // namespace tessera
