#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessera {

// Pixels as every back end takes them: rows top to bottom, four bytes a pixel in the order
// red, green, blue, alpha, alpha straight (not premultiplied), no padding between rows.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* PixelAt(int x, int y) {
        return bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    const std::uint8_t* PixelAt(int x, int y) const {
        return bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

}  // namespace tessera
