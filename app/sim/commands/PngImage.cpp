/*
 * Keeps a picture as packed RGB bytes and builds a PNG from them in memory. The constructor sizes
 * the buffer and paints it through Fill; Encode then writes the signature, the header, one
 * compressed data chunk and the end chunk, with AppendChunk framing the chunks. Write puts those
 * same bytes in a file.
 */
#include "app/sim/commands/PngImage.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace tessera {

namespace {

// Most significant byte first, as PNG stores its integers: 258 is appended as the bytes 0, 0, 1,
// 2.
void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xffu));
}

}  // namespace

PngImage::PngImage(int width, int height, Colour background)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    // Uses the clamped members, not the parameters: a width or height below 1 has become 1, so the
    // buffer is never empty.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    Fill(0, 0, width_, height_, background);
}

// Clips the rectangle to the picture: 10 pixels wide, x = -2 and w = 5 paint columns 0 to 2. A
// rectangle wholly outside, or with no size, paints nothing.
void PngImage::Fill(int x, int y, int w, int h, Colour colour) {
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(width_, x + w);
    const int bottom = std::min(height_, y + h);
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(col)) *
                                   3;
            pixels_[at] = colour.r;
            pixels_[at + 1] = colour.g;
            pixels_[at + 2] = colour.b;
        }
    }
}

// Does not clip as Fill does: x and y must lie inside the picture.
PngImage::Colour PngImage::At(int x, int y) const {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

void PngImage::AppendChunk(std::string& png, const char type[4], const std::string& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but the length counts the data alone, so the two
    // are joined only after the length is written.
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    AppendBigEndian(png, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(typed.size()))));
}

std::string PngImage::Encode() const {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width_));
    AppendBigEndian(header, static_cast<std::uint32_t>(height_));
    header += std::string{8, 2, 0, 0, 0};  // 8 bits, truecolour, deflate, no filter method, no interlace
    AppendChunk(png, "IHDR", header);
    // Each row starts with its filter kind: 0, none.
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    std::string raw;
    // One filter byte more per row than the pixels need: a picture of 2 by 2 takes 2 * (6 + 1) =
    // 14 bytes.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height_));
    for (int row = 0; row < height_; ++row) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(pixels_.data()) + static_cast<std::size_t>(row) * rowBytes,
                   rowBytes);
    }
    // compressBound gives the worst-case size. compress2 takes packedSize as the room available
    // and sets it to the length used, to which the string is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

bool PngImage::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Encode();
    return static_cast<bool>(out);
}

}  // namespace tessera
