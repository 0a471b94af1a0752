#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessera {

class World;

// The menu "LevelError" tells the player that a level cannot be played, and why, instead of
// opening an empty play screen. Its panel has a few one-line labels "Image/Line1" ... that
// the message is wrapped into; closing it leaves the player on the map.
class LevelErrorMenu {
public:
    static constexpr std::string_view kName = "LevelError";
    static constexpr int kLines = 5;
    static constexpr std::size_t kLineLength = 30;

    // Fills the labels with the message and opens the menu, when the scene has it.
    static void Show(const World& world, std::string_view message);
    // The message in lines of at most kLineLength characters, broken at spaces where it can
    // be; at most kLines, the last one cut with "..." when the rest does not fit.
    static std::vector<std::string> Wrap(std::string_view message);
};

}  // namespace tessera
