#pragma once

#include <filesystem>

namespace tessera {

class PlayerServices;

// The game in a window with sound, until the player closes the window or quits from the
// map. Without a display it says so and runs headless instead.
class WindowRun {
public:
    static int Run(PlayerServices& player, const std::filesystem::path& levels);
};

}  // namespace tessera
