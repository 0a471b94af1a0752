#pragma once

#include "util/IRandom.h"

namespace tessera {

// The game's shared random source. It draws from the current world's seedable source, so
// seeding the world (tests, replays, the simulator) reproduces every draw the rules make.
class DRandom final : public IRandom {
public:
    using IRandom::Next;

    static IRandom& GlobalRandom();

    int Next(int minValue, int maxValue) override;
};

}  // namespace tessera
