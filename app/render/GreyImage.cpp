/*
 * Turns an RGBA picture into a paler grey copy, pixel by pixel.
 */
#include "app/render/GreyImage.h"

namespace tessera {

RgbaImage GreyImage(const RgbaImage& image) {
    RgbaImage grey = image;
    for (std::size_t at = 0; at + 3 < grey.bytes.size(); at += 4) {
        std::uint8_t* pixel = grey.bytes.data() + at;
        const int luma = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8;
        // Lifts luma 0..255 to 96..255: black gives 96, white 96 + 159 = 255.
        const auto soft = static_cast<std::uint8_t>(96 + luma * 5 / 8);
        pixel[0] = pixel[1] = pixel[2] = soft;
    }
    return grey;
}

}  // namespace tessera
