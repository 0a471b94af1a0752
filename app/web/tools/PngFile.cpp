/*
 * Writes an RGBA image as a PNG without a compression library. WritePng builds the whole file in
 * memory as a header, one data chunk and an end chunk, then writes it at once. The rows pass
 * through Stored, which wraps them in a zlib stream uncompressed, so the file is a little larger
 * than its pixels.
 */
#include "app/web/tools/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace tessera {

namespace {

using Bytes = std::vector<std::uint8_t>;

// CRC-32 of the bytes from the given index to the end; the table is built on the first call and
// kept.
std::uint32_t Crc(const Bytes& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Put32(Bytes& bytes, std::uint32_t value) {
    // Most significant byte first, as PNG wants: 192 becomes 0, 0, 0, 192.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(Bytes& file, std::string_view type, const Bytes& data) {
    Put32(file, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    Put32(file, Crc(file, start));
}

// A zlib stream of stored deflate blocks.
Bytes Stored(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    constexpr std::size_t kBlock = 65535;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // 70000 bytes make a block of 65535 and a last one of 4465; empty input still gets one final
    // block, through at == 0.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
        const std::size_t length = std::min(kBlock, raw.size() - at);
        out.push_back(at + length >= raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length goes low byte first, followed by its complement: 4465 (0x1171) is written as
        // 71 11 8E EE.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (raw.empty()) break;
    }
    for (const std::uint8_t byte : raw) {
        // Adler-32 of the uncompressed bytes; a single byte 5 gives a = 6 and b = 6.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    Put32(out, (b << 16) | a);
    return out;
}

}  // namespace

bool WritePng(const RgbaImage& image, const std::filesystem::path& file) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    // Eight bits a channel, colour type 6 (RGBA), then the default compression and filter methods
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Bytes rows;
    rows.reserve(image.bytes.size() + static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);  // no filter
        const std::uint8_t* row = image.PixelAt(0, y);
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(image.width) * 4);
    }
    Chunk(png, "IDAT", Stored(rows));
    Chunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A folder that does not exist leaves the stream failed, so the result is false.
    return static_cast<bool>(out);
}

}  // namespace tessera
