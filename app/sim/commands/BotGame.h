#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/replay/Replay.h"

namespace tessera {

// One game of a level played by the bot in a world of its own, recorded as it goes.
class BotGame {
public:
    struct Outcome {
        std::uint64_t seed = 0;
        bool loaded = false;
        Replay::End end;
        bool won = false;
        int swaps = 0;
        Replay replay;
    };

    // The run of `seed`: the same seed plays the same game. Safe to call on several
    // threads at once, each game being its own world.
    static Outcome Play(const std::filesystem::path& levelsFolder, int level, std::uint64_t seed);
};

}  // namespace tessera
