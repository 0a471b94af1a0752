#pragma once

#include <filesystem>

#include "app/render/RgbaImage.h"

namespace tessera {

// The image as a PNG file (RGBA, 8 bits a channel, its pixels stored without compression:
// compress-png.js deflates them). False when the file cannot be written.
bool WritePng(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace tessera
