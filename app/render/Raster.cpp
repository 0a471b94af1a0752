#include "app/render/Raster.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace tessera {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Clear pixels take the colour of a painted neighbour, twice over, so that filtering
// at a shape's edge blends towards the shape's colour rather than towards black.
void BleedIntoClear(SDL_Surface& surface) {
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    const int width = surface.w;
    const int height = surface.h;
    std::vector<std::uint8_t> before;
    for (int pass = 0; pass < 2; ++pass) {
        before.assign(pixels, pixels + static_cast<std::ptrdiff_t>(height) * surface.pitch);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch + x * 4;
                if (pixel[3] != 0 || pixel[0] + pixel[1] + pixel[2] != 0) continue;
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::uint8_t* near =
                        before.data() + static_cast<std::ptrdiff_t>(ny) * surface.pitch + nx * 4;
                    if (near[0] + near[1] + near[2] == 0) continue;
                    pixel[0] = near[0];
                    pixel[1] = near[1];
                    pixel[2] = near[2];
                    break;
                }
            }
        }
    }
}

}  // namespace

Raster::Raster(int widthPixels, int heightPixels, float designWidth)
    : width_(widthPixels),
      height_(heightPixels),
      pixelsPerUnit_(static_cast<float>(widthPixels) / designWidth),
      premultiplied_(static_cast<std::size_t>(widthPixels * heightPixels) * 4, 0.0f) {}

void Raster::Blend(int x, int y, Color colour, float amount) {
    float* pixel = &premultiplied_[static_cast<std::size_t>(y * width_ + x) * 4];
    const float alpha = std::clamp(colour.a * amount, 0.0f, 1.0f);
    const float keep = 1.0f - alpha;
    pixel[0] = colour.r * alpha + pixel[0] * keep;
    pixel[1] = colour.g * alpha + pixel[1] * keep;
    pixel[2] = colour.b * alpha + pixel[2] * keep;
    pixel[3] = alpha + pixel[3] * keep;
}

SurfacePtr Raster::ToSurface() const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < height_; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            const float* pixel = &premultiplied_[static_cast<std::size_t>(y * width_ + x) * 4];
            const float alpha = pixel[3];
            const float unmultiply = alpha > 0.0f ? 1.0f / alpha : 0.0f;
            row[x * 4 + 0] = ToByte(pixel[0] * unmultiply);
            row[x * 4 + 1] = ToByte(pixel[1] * unmultiply);
            row[x * 4 + 2] = ToByte(pixel[2] * unmultiply);
            row[x * 4 + 3] = ToByte(alpha);
        }
    }
    BleedIntoClear(*surface);
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace tessera
