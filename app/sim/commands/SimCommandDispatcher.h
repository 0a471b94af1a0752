#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/sim/commands/SimCommand.h"

namespace tessera {

// Picks the command named by the first word of the command line and runs it.
class SimCommandDispatcher {
public:
    void Add(std::unique_ptr<SimCommand> command);

    // `args` are the program's arguments without the program name. Returns the exit code.
    int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) const;

    void PrintUsage(std::ostream& stream) const;

private:
    SimCommand* Find(std::string_view name) const;

    std::vector<std::unique_ptr<SimCommand>> commands_;
};

}  // namespace tessera
