#pragma once

#include <filesystem>

#include "app/sim/commands/SimCommand.h"

namespace tessera {

// "tune --level N [--hard|--tutorial] [--win P] [--write] [--runs R] [--seed S] [--jobs J]
//  [--levels DIR] [--skill S]": proposes the level's limit and star thresholds (LevelTuner)
// for the target rates of a normal level (the average player wins 60-90 %), of a hard one
// (--hard, 30-50 %) or of the first level (--tutorial, 90-100 %), aiming at the middle of the
// band or at P %, and prints them as the lines to put in the file, with the rates they give.
// --write puts them in the file. R defaults to 1000 games a try.
class TuneCommand : public SimCommand {
public:
    explicit TuneCommand(std::filesystem::path defaultLevels) : defaultLevels_(std::move(defaultLevels)) {}

    std::string_view Name() const override { return "tune"; }
    std::string_view Arguments() const override {
        return "--level N [--hard|--tutorial] [--win P] [--write] [--runs R] [--seed S] [--jobs J] [--levels "
               "DIR] "
               "[--skill S]";
    }
    std::string_view Summary() const override { return "propose a level's limit and star thresholds"; }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

private:
    std::filesystem::path defaultLevels_;
};

}  // namespace tessera
