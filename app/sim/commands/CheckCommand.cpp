#include "app/sim/commands/CheckCommand.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/sim/commands/CurveCheck.h"
#include "app/sim/commands/LevelLint.h"
#include "level/LevelFileReader.h"
#include "level/LevelFileText.h"

namespace tessera {

int CheckCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args.front() == "--curve") return CurveCheck::Run(args.subspan(1), out, err);
    const bool strict = std::find(args.begin(), args.end(), "--strict") != args.end();
    if (args.size() == (strict ? 1u : 0u)) {
        return UsageError(err);
    }
    bool allLoad = true;
    int warnings = 0;
    for (const std::string& argument : args) {
        if (argument == "--strict") continue;
        const LevelFileFinder::Found found = finder_.Find(argument);
        if (!found.fault.empty()) {
            out << argument << ": " << found.fault << '\n';
            allLoad = false;
        }
        for (const std::filesystem::path& file : found.files) {
            allLoad = CheckFile(file, out, warnings) && allLoad;
        }
    }
    return allLoad && !(strict && warnings > 0) ? kExitSuccess : kExitFaults;
}

bool CheckCommand::CheckFile(const std::filesystem::path& file, std::ostream& out, int& warnings) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        out << file.string() << ": cannot read the file\n";
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    LevelDefinition level;
    if (const auto error = LevelFileReader::ProcessGameDataFromString(text.view(), level, file.string())) {
        out << error->ToString() << '\n';
        return false;
    }
    for (const LevelLintWarning& warning : LevelLint::Check(text.view(), level)) {
        out << file.string() << ':' << warning.line << ": warning: " << warning.message << '\n';
        ++warnings;
    }
    return true;
}

}  // namespace tessera
