#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/commands/PlayOptions.h"
#include "app/sim/commands/SimCommand.h"

namespace tessera {

class HeadlessGame;

// "play [options]": one scripted game of a level; prints its final state as one JSON
// object (see StateJson). Before each step of the script and at the end the game runs
// until it is still (see HeadlessGame::IsStill) or 120 s of game time have passed.
class PlayCommand : public SimCommand {
public:
    explicit PlayCommand(std::filesystem::path defaultLevels) : defaultLevels_(std::move(defaultLevels)) {}

    std::string_view Name() const override { return "play"; }
    std::string_view Arguments() const override { return "[OPTIONS]"; }
    std::string_view Summary() const override {
        return "play a level headless and print its final state as JSON";
    }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;
    void Help(std::ostream& out) const override;

private:
    // Every swap and tap names a cell of the level's board; false (and which does not on `err`) otherwise.
    static bool StepCellsOnBoard(const HeadlessGame& game, const std::vector<PlayStep>& script,
                                 std::ostream& err);
    // One step of the script; false (and why on `err`) when it cannot be taken.
    static bool RunStep(HeadlessGame& game, const PlayStep& step, std::ostream& err);
    // Runs the game in frames of that length until it is still; a run that never comes to
    // rest is said on `err`.
    static void WaitUntilStill(HeadlessGame& game, float frameSeconds, std::ostream& err);
    // Replaces the board's pieces by the dump in the file; false (and why on `err`) when refused.
    static bool LoadBoard(HeadlessGame& game, const std::filesystem::path& file, std::ostream& err);

    std::filesystem::path defaultLevels_;
};

}  // namespace tessera
