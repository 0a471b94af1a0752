#pragma once

#include "app/desktop/sdl/SurfacePtr.h"
#include "app/render/RgbaImage.h"

namespace tessera {

// An SDL surface over the image's own bytes, no copy: the image must outlive it, and SDL
// only reads it (uploads, scaled and greyed copies are made from it, never into it).
SurfacePtr ImageSurface(const RgbaImage& image);

}  // namespace tessera
