/*
 * Expands each path into level files, loads every one of them, lints those that load and reduces
 * the result to an exit code. Run counts files and faults, while CheckFile adds to the warning
 * count it is handed and returns false for a file that does not load. A bad path or file does not
 * end the run: the others are still checked, and the summary comes last.
 */
#include "app/sim/commands/CheckCommand.h"

#include <algorithm>

#include "app/sim/commands/CurveCheck.h"
#include "app/sim/commands/LevelLint.h"
#include "level/LevelFileReader.h"
#include "level/LevelFileText.h"
#include "platform/services/TextFile.h"

namespace tessera {

int CheckCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // The flag is recognised only in first place; the curve check then gets the arguments after it
    // and nothing below runs.
    if (!args.empty() && args.front() == "--curve") return CurveCheck::Run(args.subspan(1), out, err);
    const bool strict = std::find(args.begin(), args.end(), "--strict") != args.end();
    // Either way no path was given: "check" alone has 0 arguments, "check --strict" has 1.
    if (args.size() == (strict ? 1u : 0u)) {
        return UsageError(err);
    }
    int files = 0;
    int faults = 0;
    int warnings = 0;
    for (const std::string& argument : args) {
        if (argument == "--strict") continue;
        const LevelFileFinder::Found found = finder_.Find(argument);
        if (!found.fault.empty()) {
            out << argument << ": " << found.fault << '\n';
            // A path that cannot be resolved is a fault without being a file, so alone it can give
            // "checked no level files: 1 fault, no warnings".
            ++faults;
        }
        for (const std::filesystem::path& file : found.files) {
            ++files;
            if (!CheckFile(file, out, warnings)) ++faults;
        }
    }
    out << Summary(files, faults, warnings) << '\n';
    return faults == 0 && !(strict && warnings > 0) ? kExitSuccess : kExitFaults;
}

std::string CheckCommand::Summary(int files, int faults, int warnings) {
    const auto counted = [](int count, const char* one, const char* many) {
        return count == 0 ? std::string("no ") + many
                          : std::to_string(count) + " " + (count == 1 ? one : many);
    };
    return "checked " + counted(files, "level file", "level files") + ": " +
           counted(faults, "fault", "faults") + ", " + counted(warnings, "warning", "warnings");
}

bool CheckCommand::CheckFile(const std::filesystem::path& file, std::ostream& out, int& warnings) {
    const BoundedText text = ReadTextFile(file, LevelFileReader::kMaxFileBytes);
    if (text.tooLarge) {
        out << file.string() << ": the level file is larger than " << LevelFileReader::kMaxFileBytes
            << " bytes; it was not read\n";
        return false;
    }
    if (!text.text) {
        out << file.string() << ": cannot read the file\n";
        return false;
    }
    LevelDefinition level;
    if (const auto error =
            LevelFileReader::ProcessGameDataFromString(std::string_view(*text.text), level, file.string())) {
        out << error->ToString() << '\n';
        return false;
    }
    // The lint takes the raw text beside the parsed level, so it can run only after a load that
    // succeeded. Its warnings leave the result true.
    for (const LevelLintWarning& warning : LevelLint::Check(std::string_view(*text.text), level)) {
        out << file.string() << ':' << warning.line << ": warning: " << warning.message << '\n';
        ++warnings;
    }
    return true;
}

}  // namespace tessera
