#pragma once

#include <chrono>
#include <filesystem>

namespace tessera {

// The real game's frame: the game scene on the shipped levels, started window-less as a
// screenshot is, level 1 (a full 9 x 9 board) brought into play through the state the start
// menu's Play leads to, then the update (the world's step) and the draw (the software
// renderer) timed apart at the phone's half and full size. Prints, asserts nothing. A PNG
// path, when given, gets the last frame drawn at each size, the size put before its extension,
// so a change to the drawing can be checked against the very frames it is timed on.
class GameFrameBench {
public:
    // 0 when every figure was taken; `start` is when the program began.
    static int Run(int frames, std::chrono::steady_clock::time_point start,
                   const std::filesystem::path& levels, const std::filesystem::path& png = {});
};

}  // namespace tessera
