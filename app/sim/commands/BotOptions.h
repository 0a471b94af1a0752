#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/sim/commands/BotPlayStyle.h"

namespace tessera {

// The command line of "bot".
struct BotOptions {
    std::filesystem::path levelsFolder;
    int level = 1;
    int runs = 100;
    std::uint64_t seed = 1;
    int jobs = 1;
    // Where every run's replay is written, when given.
    std::optional<std::filesystem::path> recordFolder;
    BotPlayStyle style;
    // Every level of the folder, one line of a table each, instead of one level's figures.
    bool allLevels = false;

    // The options, or nullopt with what is wrong in `fault`. Jobs default to the cores.
    // "--boosts" and "--all" take no value.
    // The commands that play through the bot give their own number of runs when none is asked for.
    static std::optional<BotOptions> Parse(std::span<const std::string> args,
                                           std::filesystem::path defaultLevels, std::string& fault,
                                           int defaultRuns = 100);
};

}  // namespace tessera
