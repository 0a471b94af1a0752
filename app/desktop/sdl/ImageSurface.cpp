#include "app/desktop/sdl/ImageSurface.h"

namespace tessera {

SurfacePtr ImageSurface(const RgbaImage& image) {
    // SDL takes the pixels as writable; nothing here writes them.
    void* pixels = const_cast<std::uint8_t*>(image.bytes.data());
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tessera
