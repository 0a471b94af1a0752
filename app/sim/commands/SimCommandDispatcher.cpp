/*
 * Owns the commands and sends the command line to the one its first word names. Usage text goes to
 * the output with a success code when the user asked for it, and to the error stream with the
 * usage code when the command line was wrong.
 */
#include "app/sim/commands/SimCommandDispatcher.h"

#include <algorithm>

namespace tessera {

void SimCommandDispatcher::Add(std::unique_ptr<SimCommand> command) {
    commands_.push_back(std::move(command));
}

int SimCommandDispatcher::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) const {
    if (args.empty()) {
        PrintUsage(err);
        return SimCommand::kExitUsage;
    }
    const std::string& name = args.front();
    if (name == "help" || name == "--help" || name == "-h") {
        PrintUsage(out);
        return SimCommand::kExitSuccess;
    }
    SimCommand* command = Find(name);
    if (command == nullptr) {
        err << "tessera-sim: unknown command \"" << name << "\"\n";
        PrintUsage(err);
        return SimCommand::kExitUsage;
    }
    const std::span<const std::string> rest = args.subspan(1);
    // A help word wins wherever it stands, even in the place of an option's value: "purse --wait
    // -h" prints the help and runs nothing.
    if (std::find_if(rest.begin(), rest.end(), [](const std::string& word) {
            return word == "--help" || word == "-h";
        }) != rest.end()) {
        command->Help(out);
        return SimCommand::kExitSuccess;
    }
    return command->Run(rest, out, err);
}

void SimCommandDispatcher::PrintUsage(std::ostream& stream) const {
    stream << "usage: tessera-sim COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const auto& command : commands_) {
        const std::string synopsis = std::string(command->Name()) + ' ' + std::string(command->Arguments());
        // Pads the synopsis to 22 columns so that the summaries line up; a longer one, such as the
        // 26 characters of "replay FILE [--levels DIR]", gets a single space.
        stream << "  " << synopsis << std::string(synopsis.size() < 22 ? 22 - synopsis.size() : 1, ' ')
               << command->Summary() << '\n';
    }
}

// The pointer stays owned by the list. Of two commands with the same name, the one added first is
// found.
SimCommand* SimCommandDispatcher::Find(std::string_view name) const {
    for (const auto& command : commands_) {
        if (command->Name() == name) {
            return command.get();
        }
    }
    return nullptr;
}

}  // namespace tessera
