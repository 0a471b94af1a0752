#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessera {

// An RGB picture that writes itself as a PNG file (8 bits a channel, no interlace; the
// rows go through zlib as the format asks). The simulator has no window library, so its
// pictures are made here.
class PngImage {
public:
    struct Colour {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
    };

    PngImage(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }
    void Fill(int x, int y, int w, int h, Colour colour);
    Colour At(int x, int y) const;

    // The file's bytes.
    std::string Encode() const;
    // False when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    static void AppendChunk(std::string& png, const char type[4], const std::string& data);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;  // RGB, row after row
};

}  // namespace tessera
