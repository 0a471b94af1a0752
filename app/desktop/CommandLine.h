#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/ProgramOptions.h"

namespace tessera {

// The program's arguments read into options; a value it cannot use throws UsageError.
class CommandLine {
public:
    static constexpr std::string_view kUsage =
        "Usage: tessera [--levels DIR] [--headless]\n"
        "       tessera --screenshot FILE.png [--screen map|level|complete|continue] [--level N]\n"
        "               [--seed S] [--after SECONDS] [--size WxH] [--menu NAME] [--levels DIR]\n"
        "\n"
        "Starts Tessera, a match-3 puzzle game, in a window, on the level map.\n"
        "\n"
        "  --levels DIR      read the level files from DIR (default: the shipped data/levels)\n"
        "  --headless        run without a window: load the game, run one second of frames and\n"
        "                    print the game state, the number of level files and the data folder\n"
        "  --screenshot FILE draw one frame without a window or sound into the PNG file FILE\n"
        "  --screen NAME     what the screenshot shows (default map):\n"
        "                      map       the level map\n"
        "                      level     level N in play, SECONDS after play began, the hint's\n"
        "                                move played whenever the board is still\n"
        "                      complete  level N won: its completion menu\n"
        "                      continue  level N out of moves: the offer to continue\n"
        "  --level N         the level of the screenshot (default 1)\n"
        "  --seed S          the seed of the game's random draws (default 1)\n"
        "  --after SECONDS   seconds of play before the level screenshot (default 0)\n"
        "  --size WxH        the picture's size in pixels (default 1080x1920)\n"
        "  --menu NAME       then open the pop-up menu NAME over that screen, as the game\n"
        "                    would: LiveShop, GemsShop, BoostShop (the bomb's packs),\n"
        "                    Settings, MenuPlay (level N's start), GemWheel, Tutorial, ...\n"
        "  --help            show this text\n"
        "\n"
        "The data directory is $TESSERA_DATA_DIR, else $XDG_DATA_HOME/tessera, else\n"
        "~/.local/share/tessera. Screenshots neither read nor change it.\n";

    static ProgramOptions Parse(const std::vector<std::string>& args,
                                const std::filesystem::path& defaultLevels);
};

}  // namespace tessera
