#pragma once

#include <filesystem>
#include <string_view>

#include "app/sim/commands/SimCommand.h"

namespace tessera {

class HeadlessGame;

// "purse [--data DIR] [--clock TIME] [--wait SECONDS] [--levels DIR]": starts the game on
// the level map, runs SECONDS of game time there (default 1), quits as the game quits and
// prints the player's purse and progress as one JSON object: lives, gems, lifeTimer
// (seconds to the next life, null when full), boosts (stock by name), openLevel (the
// furthest level open on the map) and stars (by level).
class PurseCommand : public SimCommand {
public:
    static constexpr float kLongestWaitSeconds = 7.0f * 24.0f * 3600.0f;

    explicit PurseCommand(std::filesystem::path defaultLevels) : defaultLevels_(std::move(defaultLevels)) {}

    std::string_view Name() const override { return "purse"; }
    std::string_view Arguments() const override {
        return "[--data DIR] [--clock TIME] [--wait SECONDS] [--levels DIR]";
    }
    std::string_view Summary() const override {
        return "start on the map, wait, quit and print the player's purse as JSON";
    }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

private:
    std::filesystem::path defaultLevels_;
};

}  // namespace tessera
