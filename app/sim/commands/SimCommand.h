#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tessera {

// One sub-command of tessera-sim ("check", ...). Results go to `out`, usage and trouble
// with the command line to `err`.
class SimCommand {
public:
    static constexpr int kExitSuccess = 0;
    static constexpr int kExitFaults = 1;
    static constexpr int kExitUsage = 2;

    virtual ~SimCommand() = default;

    virtual std::string_view Name() const = 0;
    // The arguments after the name, as the usage text shows them: "PATH...".
    virtual std::string_view Arguments() const = 0;
    virtual std::string_view Summary() const = 0;

    // `args` are the words after the command's name.
    virtual int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) = 0;

    // What "tessera-sim NAME --help" prints: the usage line, the summary, and the options
    // of commands that have many.
    virtual void Help(std::ostream& out) const {
        out << "usage: tessera-sim " << Name() << ' ' << Arguments() << "\n\n" << Summary() << '\n';
    }

protected:
    int UsageError(std::ostream& err) const {
        err << "usage: tessera-sim " << Name() << ' ' << Arguments() << '\n';
        return kExitUsage;
    }
};

}  // namespace tessera
