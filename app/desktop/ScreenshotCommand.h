#pragma once

#include <filesystem>

#include "app/desktop/ProgramOptions.h"

namespace tessera {

// One frame of the game written as a PNG file, with neither a window nor a sound card. The
// game runs on settings kept in memory and a fixed wall clock, so the player's own settings
// stay untouched and a seed always gives the same picture.
class ScreenshotCommand {
public:
    // 0 when written; 1 when the game did not reach the screen or the file could not be
    // written. A level that is not among the level files throws UsageError.
    static int Run(const ScreenshotRequest& request, const std::filesystem::path& levels);
};

}  // namespace tessera
