#pragma once

#include <filesystem>

#include "app/sim/commands/SimCommand.h"

namespace tessera {

// "heatmap --level N --out FILE.png [--runs R] [--seed S] [--jobs J] [--levels DIR]
//  [--skill S]": the bot plays R games (default 500) watching every cell, and draws the
// board with where the goal most often remains at a loss and where pieces are cleared
// (HeatmapPicture), so a designer sees a lopsided or starved corner. Prints the two grids
// as JSON: per cell, the goal left in the average lost game and the pieces cleared in the
// average game.
class HeatmapCommand : public SimCommand {
public:
    explicit HeatmapCommand(std::filesystem::path defaultLevels) : defaultLevels_(std::move(defaultLevels)) {}

    std::string_view Name() const override { return "heatmap"; }
    std::string_view Arguments() const override {
        return "--level N --out FILE.png [--runs R] [--seed S] [--jobs J] [--levels DIR] [--skill S]";
    }
    std::string_view Summary() const override { return "draw where goals remain and pieces are cleared"; }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

private:
    std::filesystem::path defaultLevels_;
};

}  // namespace tessera
