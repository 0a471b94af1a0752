#pragma once

#include <filesystem>

namespace tessera {

// The cost of a still map in a real window: the game on the shipped levels in DesktopApp's
// window (an X display such as Xvfb), left a few seconds to settle, then `seconds` of the
// map standing still, the process's processor time over them (all its threads) as a share of
// one core, and its peak resident memory. Prints, asserts nothing; 1 when no window opened.
class IdleWindowBench {
public:
    static int Run(double seconds, const std::filesystem::path& levels);
};

}  // namespace tessera
