#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/sim/commands/BotSwap.h"

namespace tessera {

// How the bot picks among the legal swaps, the way a casual player does: special pieces
// first, then what the goal asks for, then long lines and swaps low on the board (which
// start bigger cascades), with enough randomness that two games of a seed differ from
// those of another. Its random source is its own, so the game's draws stay the game's.
class BotPolicy {
public:
    explicit BotPolicy(std::uint64_t seed) : random_(seed) {}

    // The chosen swap's index; `swaps` is not empty. `rows` is the board's height.
    std::size_t Choose(const std::vector<BotSwap>& swaps, int rows);

    // What a swap is worth to the player, before the random part.
    static double Worth(const BotSwap& swap, int rows);

private:
    std::mt19937_64 random_;
};

}  // namespace tessera
