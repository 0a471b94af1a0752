#pragma once

#include <filesystem>

#include "app/sim/commands/LevelFileFinder.h"
#include "app/sim/commands/SimCommand.h"

namespace tessera {

// "check PATH...": loads level files the way the game does and prints one line per
// fault, "FILE:LINE: message" (or "FILE: message" when the file as a whole is at fault).
class CheckCommand : public SimCommand {
public:
    explicit CheckCommand(std::filesystem::path levelsFolder) : finder_(std::move(levelsFolder)) {}

    std::string_view Name() const override { return "check"; }
    std::string_view Arguments() const override { return "PATH..."; }
    std::string_view Summary() const override {
        return "load level files (a number, a file or a folder) and list their faults";
    }

    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) override;

private:
    // Prints the file's fault, if any; true when the file loads.
    static bool CheckFile(const std::filesystem::path& file, std::ostream& out);

    LevelFileFinder finder_;
};

}  // namespace tessera
