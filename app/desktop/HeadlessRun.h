#pragma once

#include <filesystem>

namespace tessera {

class PlayerServices;

// The game without a window or sound, for machines without a display: one second of
// frames, then the game state, the number of level files and the data folder are printed.
class HeadlessRun {
public:
    static int Run(PlayerServices& player, const std::filesystem::path& levels);
};

}  // namespace tessera
