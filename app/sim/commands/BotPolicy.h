#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/sim/commands/BotSkill.h"
#include "app/sim/commands/BotSwap.h"

namespace tessera {

// How the bot picks among the legal swaps, the way a player of its skill does (BotSkill):
// special pieces first, then what the goal asks for, then long lines and swaps low on the
// board (which start bigger cascades), with enough randomness that two games of a seed
// differ from those of another. Its random source is its own, so the game's draws stay the
// game's.
class BotPolicy {
public:
    explicit BotPolicy(std::uint64_t seed, BotSkill skill = BotSkill::Average)
        : random_(seed), skill_(skill) {}

    // The chosen swap's index; `swaps` is not empty. `rows` is the board's height.
    std::size_t Choose(const std::vector<BotSwap>& swaps, int rows);

    // What a swap is worth to the player, before the random part; the expert adds what it
    // foresees of the cascade.
    static double Worth(const BotSwap& swap, int rows, BotSkill skill = BotSkill::Average);

private:
    // Whether a casual player notices the swap at all: the lower the row, the likelier.
    bool Noticed(const BotSwap& swap, int rows);

    std::mt19937_64 random_;
    BotSkill skill_;
    std::vector<std::size_t> noticed_;
};

}  // namespace tessera
