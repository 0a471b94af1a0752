#pragma once

#include <string>

namespace tessera {

class ILog;

struct DesktopOptions {
    // The window at start, in window coordinates; it can be resized.
    int width = 540;
    int height = 960;
    std::string title = "Tessera";
    // Where start-up facts and faults go (no audio device, no window); may stay empty.
    ILog* log = nullptr;
    // A frame longer than this (a stall, a dragged window) steps the game by this much.
    float longestFrameSeconds = 0.1f;
};

}  // namespace tessera
