#pragma once

#include <cstdint>
#include <functional>

#include "app/replay/Replay.h"
#include "platform/IResources.h"

namespace tessera {

class LevelManager;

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
    // threads at once, each game being its own world, when `levels` is.
    // `atEnd`, when given, sees the level as it ended, before its world goes.
    static Outcome Play(IResources& levels, int level, std::uint64_t seed,
                        const std::function<void(const LevelManager&)>& atEnd = {});
};

}  // namespace tessera
