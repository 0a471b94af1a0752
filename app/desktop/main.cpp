// The game program: a window by default, a headless run for machines without a display,
// and screenshots of chosen screens.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/CloudHost.h"
#include "app/desktop/CommandLine.h"
#include "app/desktop/HeadlessRun.h"
#include "app/desktop/PlayerServices.h"
#include "app/desktop/ScreenshotCommand.h"
#include "app/desktop/UsageError.h"
#include "app/desktop/WindowRun.h"
#include "platform/services/InstallLayout.h"

namespace {

// Kept apart from 1, the code for other failures, so a caller can tell a wrong command line from a
// failed run.
constexpr int kUsageFailure = 2;

int Run(const tessera::ProgramOptions& options) {
    // Screenshots branch off before PlayerServices exists, so its settings file and cloud are not
    // opened. They also take precedence over a headless run when both are set.
    if (options.screenshot) return tessera::ScreenshotCommand::Run(*options.screenshot, options.levels);
    tessera::PlayerServices player(options.levels);
    if (options.headless) return tessera::HeadlessRun::Run(player, options.levels);
    return tessera::WindowRun::Run(player, options.levels);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program's own name in argv[0] is left out. TakeArguments sees the rest first, and
        // Parse gets what it returns.
        const tessera::ProgramOptions options = tessera::CommandLine::Parse(
            tessera::CloudHost::TakeArguments({argv + 1, argv + argc}), tessera::InstallLayout::Levels());
        if (options.help) {
            std::cout << tessera::CommandLine::kUsage;
            return 0;
        }
        return Run(options);
    } catch (const tessera::UsageError& error) {
        // UsageError is also a std::exception, so this handler has to stand before the general
        // one, which would otherwise take it and return 1.
        std::cerr << "tessera: " << error.what() << " (try --help)\n";
        return kUsageFailure;
    } catch (const std::exception& error) {
        std::cerr << "tessera: " << error.what() << "\n";
        return 1;
    }
}
