/*
 * Paints the page's icon at two sizes and writes each as a PNG into the folder given. Icon renders
 * the backdrop at the target size, then maps each of its pixels into the piece's picture, samples
 * that and blends the result over the backdrop. The program returns 2 for wrong arguments and 1 at
 * the first file that cannot be written.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/render/ArtBook.h"
#include "app/render/ArtKit.h"
#include "app/render/Raster.h"
#include "app/web/tools/PngFile.h"

// tessera-web-icons DIR: the page's home-screen icons (icon-192.png, icon-512.png), painted by
// the game's art code: the yellow star piece on the night backdrop, kept inside the middle
// four fifths that a round or squircle mask leaves.
namespace {

// Bilinear sample of straight-alpha pixels at a point in picture pixels.
void Sample(const tessera::RgbaImage& image, float x, float y, float out[4]) {
    // Places outside the picture are clamped, so a sample just beyond the border repeats the edge
    // pixel.
    const auto at = [&image](int px, int py, int channel) {
        px = std::clamp(px, 0, image.width - 1);
        py = std::clamp(py, 0, image.height - 1);
        return static_cast<float>(image.PixelAt(px, py)[channel]) / 255.0f;
    };
    // Floor rather than a plain cast, since x can be slightly negative: -0.3 gives column -1 and
    // weight 0.7, where a cast would give column 0 and a weight of -0.3.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    for (int channel = 0; channel < 4; ++channel) {
        const float top = at(x0, y0, channel) * (1 - fx) + at(x0 + 1, y0, channel) * fx;
        const float bottom = at(x0, y0 + 1, channel) * (1 - fx) + at(x0 + 1, y0 + 1, channel) * fx;
        out[channel] = top * (1 - fy) + bottom * fy;
    }
}

tessera::RgbaImage Icon(const tessera::ArtBook& book, int size) {
    using namespace tessera;
    Raster backdrop(size, size, 100.0f);
    backdrop.Fill(shapes::RoundedBox({0.0f, 0.0f}, {50.0f, 50.0f}, 0.0f),
                  art::Vertical(art::kNightTop, art::kNightBottom, -50.0f, 50.0f));
    RgbaImage icon = backdrop.ToImage();
    const RgbaImage& piece = book.Find("piece/2")->image;
    // At size 512 the piece spans 409.6 pixels and starts 51.2 pixels in from each edge.
    const float span = static_cast<float>(size) * 0.8f;
    const float offset = (static_cast<float>(size) - span) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured at the pixel's centre, as a fraction of the span. At size 192 the offset is
            // 19.2, so x = 18 falls outside and x = 19 gives 0.3 / 153.6, the first column drawn.
            const float u = (static_cast<float>(x) + 0.5f - offset) / span;
            const float v = (static_cast<float>(y) + 0.5f - offset) / span;
            if (u < 0.0f || v < 0.0f || u >= 1.0f || v >= 1.0f) continue;
            float colour[4];
            // Sample puts pixel centres at whole coordinates, hence the shift back by half a
            // pixel.
            Sample(piece, u * static_cast<float>(piece.width) - 0.5f,
                   v * static_cast<float>(piece.height) - 0.5f, colour);
            std::uint8_t* pixel = icon.PixelAt(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                const float under = static_cast<float>(pixel[channel]) / 255.0f;
                // Straight alpha is weighted here: 1.0 at alpha 0.25 over 0.2 gives 0.25 + 0.15 =
                // 0.4, stored as 102. The backdrop's own alpha is left as it is.
                const float mixed = colour[channel] * colour[3] + under * (1.0f - colour[3]);
                pixel[channel] = static_cast<std::uint8_t>(std::lround(mixed * 255.0f));
            }
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tessera-web-icons DIR\n";
        return 2;
    }
    const tessera::ArtBook book;
    for (const int size : {192, 512}) {
        const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!tessera::WritePng(Icon(book, size), file)) {
            std::cerr << "tessera-web-icons: " << file << " could not be written\n";
            return 1;
        }
    }
    return 0;
}
