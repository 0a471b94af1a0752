#pragma once

#include <filesystem>
#include <functional>

#include "app/replay/Replay.h"
#include "app/sim/commands/SimCommand.h"

namespace tessera {

class LevelManager;

// "replay FILE [--levels DIR]" (in either order): plays a recorded level again, frame for
// frame and touch for touch, and prints {"same", "recorded", "replayed", "levelChanged"};
// exit 0 when it ended the same on the level file it was recorded on, 1 when it did not,
// when the file has changed since (levelChanged true), or when the file is not a replay.
// levelChanged is null for replays recorded before they named their level file's hash.
class ReplayCommand : public SimCommand {
public:
    explicit ReplayCommand(std::filesystem::path defaultLevels) : defaultLevels_(std::move(defaultLevels)) {}

    std::string_view Name() const override { return "replay"; }
    std::string_view Arguments() const override { return "FILE [--levels DIR]"; }
    std::string_view Summary() const override {
        return "play a recorded game again and say if it ended the same";
    }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

    // Plays the replay in a fresh game; how it ends, or nullopt when its level does not load.
    // `atEnd`, when given, sees the level as it ended, before its world goes.
    static std::optional<Replay::End> Play(const Replay& replay, const std::filesystem::path& levelsFolder,
                                           const std::function<void(const LevelManager&)>& atEnd = {});

private:
    // The hash of the level's file in the folder now, or nothing when there is none.
    static std::optional<std::string> CurrentLevelHash(const std::filesystem::path& levelsFolder, int level);

    std::filesystem::path defaultLevels_;
};

}  // namespace tessera
