#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/sim/commands/ContinueAnswer.h"
#include "app/sim/commands/PlayStep.h"
#include "app/sim/commands/PlayerData.h"
#include "model/BoostType.h"

namespace tessera {

// The command line of "play". Each option is one entry of the parser's table, so the
// actions of later scripts (swaps, boosts, taps, a bot) join as further entries.
struct PlayOptions {
    std::filesystem::path levelsFolder;
    int level = 1;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> boardFile;
    bool settle = false;
    // After the script, the bot plays until the level ends (its seed is the run's).
    bool bot = false;
    // What to do when the continue offer opens; without it the run stops at the offer.
    std::optional<ContinueAnswer::Choice> continueChoice;
    // Selected on the start menu before the level starts, one of each stocked first.
    std::vector<BoostType> preBoosts;
    // Where the player's record and settings live, and the clock's start.
    PlayerData player;
    // The script, in the order given.
    std::vector<PlayStep> script;

    // The options, or nullopt with what is wrong in `fault`.
    static std::optional<PlayOptions> Parse(std::span<const std::string> args,
                                            std::filesystem::path defaultLevels, std::string& fault);
    // One line per option: its form and what it does.
    static void Describe(std::ostream& out);
};

}  // namespace tessera
