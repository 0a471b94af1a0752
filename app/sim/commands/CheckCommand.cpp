#include "app/sim/commands/CheckCommand.h"

#include <fstream>
#include <sstream>

#include "level/LevelFileReader.h"
#include "level/LevelFileText.h"

namespace tessera {

int CheckCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        return UsageError(err);
    }
    bool allLoad = true;
    for (const std::string& argument : args) {
        const LevelFileFinder::Found found = finder_.Find(argument);
        if (!found.fault.empty()) {
            out << argument << ": " << found.fault << '\n';
            allLoad = false;
        }
        for (const std::filesystem::path& file : found.files) {
            allLoad = CheckFile(file, out) && allLoad;
        }
    }
    return allLoad ? kExitSuccess : kExitFaults;
}

bool CheckCommand::CheckFile(const std::filesystem::path& file, std::ostream& out) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        out << file.string() << ": cannot read the file\n";
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // The game takes a level that yields no text for a missing one.
    if (SplitLevelFileLines(text.view()).empty()) {
        out << file.string() << ": the level file is empty\n";
        return false;
    }
    LevelDefinition level;
    if (const auto error = LevelFileReader::ProcessGameDataFromString(text.view(), level, file.string())) {
        out << error->ToString() << '\n';
        return false;
    }
    return true;
}

}  // namespace tessera
