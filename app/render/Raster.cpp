/*
 * Layers painted shapes in a buffer of floats and turns the result into a byte image. Blend adds
 * one pixel's share of a fill over what is already there, so the order of fills decides what
 * covers what. ToImage divides the alpha back out, rounds to bytes and then spreads colour into
 * the empty pixels; it leaves the floats untouched, so painting may continue afterwards.
 */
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
void BleedIntoClear(RgbaImage& image) {
    const int width = image.width;
    const int height = image.height;
    std::vector<std::uint8_t> before;
    for (int pass = 0; pass < 2; ++pass) {
        // Neighbours are read from a copy taken before the pass, so colour advances one pixel a
        // pass; reading the image itself would let it run on along the scan.
        before = image.bytes;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = image.PixelAt(x, y);
                // Only pixels with all four bytes zero are filled, and their alpha stays zero.
                // Below, a black neighbour counts as having no colour to give.
                if (pixel[3] != 0 || pixel[0] + pixel[1] + pixel[2] != 0) continue;
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::uint8_t* near =
                        before.data() + (static_cast<std::size_t>(ny) * width + nx) * 4;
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
    // Source over destination: white at alpha 0.5 on a clear pixel stores 0.5 in all four floats,
    // and the same again gives 0.5 + 0.5 * 0.5 = 0.75.
    pixel[0] = colour.r * alpha + pixel[0] * keep;
    pixel[1] = colour.g * alpha + pixel[1] * keep;
    pixel[2] = colour.b * alpha + pixel[2] * keep;
    pixel[3] = alpha + pixel[3] * keep;
}

RgbaImage Raster::ToImage() const {
    RgbaImage image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = image.PixelAt(0, y);
        for (int x = 0; x < width_; ++x) {
            const float* pixel = &premultiplied_[static_cast<std::size_t>(y * width_ + x) * 4];
            const float alpha = pixel[3];
            // A zero alpha gives a zero factor instead of a division by zero, leaving the pixel
            // all zero as BleedIntoClear expects.
            const float unmultiply = alpha > 0.0f ? 1.0f / alpha : 0.0f;
            row[x * 4 + 0] = ToByte(pixel[0] * unmultiply);
            row[x * 4 + 1] = ToByte(pixel[1] * unmultiply);
            row[x * 4 + 2] = ToByte(pixel[2] * unmultiply);
            row[x * 4 + 3] = ToByte(alpha);
        }
    }
    BleedIntoClear(image);
    return image;
}

}  // namespace tessera
