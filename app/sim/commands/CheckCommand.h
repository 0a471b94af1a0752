#pragma once

#include <filesystem>

#include "app/sim/commands/LevelFileFinder.h"
#include "app/sim/commands/SimCommand.h"

namespace tessera {

// "check PATH... [--strict]": loads level files the way the game does and prints one line
// per fault, "FILE:LINE: message" (or "FILE: message" when the file as a whole is at
// fault); then lints each file that loads (see LevelLint), "FILE:LINE: warning: message".
// Warnings fail the check only with --strict. The last line sums up: "checked N level
// files: no faults, no warnings". "check --curve FOLDER" plays the levels instead and holds
// them to their targets (CurveCheck).
class CheckCommand : public SimCommand {
public:
    explicit CheckCommand(std::filesystem::path levelsFolder) : finder_(std::move(levelsFolder)) {}

    std::string_view Name() const override { return "check"; }
    std::string_view Arguments() const override { return "PATH..."; }
    std::string_view Summary() const override {
        return "load level files (a number, a file or a folder) and list their faults and warnings "
               "(--strict: warnings fail too); "
               "--curve FOLDER: the bot holds each level to its targets";
    }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

private:
    // Prints the file's fault, if any, or its warnings, counted in `warnings`; true when the file loads.
    static bool CheckFile(const std::filesystem::path& file, std::ostream& out, int& warnings);
    // The closing line: "checked 40 level files: no faults, no warnings".
    static std::string Summary(int files, int faults, int warnings);

    LevelFileFinder finder_;
};

}  // namespace tessera
