#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tessera {

// The screens a screenshot can show.
enum class ShotScreen { Map, Level, Complete, Continue };

struct ScreenshotRequest {
    std::filesystem::path file;
    ShotScreen screen = ShotScreen::Map;
    int level = 1;
    std::uint64_t seed = 1;
    float afterSeconds = 0.0f;
    int width = 1080;
    int height = 1920;
    // A pop-up menu opened over the screen; empty for none.
    std::string menu;
};

// What the command line asked of the program.
struct ProgramOptions {
    std::filesystem::path levels;
    bool help = false;
    bool headless = false;
    std::optional<ScreenshotRequest> screenshot;
};

}  // namespace tessera
