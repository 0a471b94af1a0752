/*
 * Runs the simulation tool from the command line: it registers the commands with one dispatcher,
 * then hands over the arguments and returns the dispatcher's result as the exit code. The commands
 * share one levels directory as their default, and they must be added before Run is called.
 */
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/CheckCommand.h"
#include "app/sim/commands/HeatmapCommand.h"
#include "app/sim/commands/PlayCommand.h"
#include "app/sim/commands/PurseCommand.h"
#include "app/sim/commands/ReplayCommand.h"
#include "app/sim/commands/SimCommandDispatcher.h"
#include "app/sim/commands/TuneCommand.h"
#include "platform/services/InstallLayout.h"

int main(int argc, char** argv) {
    tessera::SimCommandDispatcher dispatcher;
    const std::filesystem::path levels = tessera::InstallLayout::Levels();
    dispatcher.Add(std::make_unique<tessera::CheckCommand>(levels));
    dispatcher.Add(std::make_unique<tessera::PlayCommand>(levels));
    dispatcher.Add(std::make_unique<tessera::BotCommand>(levels));
    dispatcher.Add(std::make_unique<tessera::ReplayCommand>(levels));
    dispatcher.Add(std::make_unique<tessera::TuneCommand>(levels));
    dispatcher.Add(std::make_unique<tessera::PurseCommand>(levels));
    dispatcher.Add(std::make_unique<tessera::HeatmapCommand>(levels));
    // Leaves out argv[0], the program's own name, so "tune --level 3" arrives as three strings.
    const std::vector<std::string> args(argv + 1, argv + argc);
    return dispatcher.Run(args, std::cout, std::cerr);
}
