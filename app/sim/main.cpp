#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/CheckCommand.h"
#include "app/sim/commands/HeatmapCommand.h"
#include "app/sim/commands/PlayCommand.h"
#include "app/sim/commands/ReplayCommand.h"
#include "app/sim/commands/SimCommandDispatcher.h"
#include "app/sim/commands/TuneCommand.h"

int main(int argc, char** argv) {
    tessera::SimCommandDispatcher dispatcher;
    dispatcher.Add(std::make_unique<tessera::CheckCommand>(TESSERA_DEFAULT_LEVELS));
    dispatcher.Add(std::make_unique<tessera::PlayCommand>(TESSERA_DEFAULT_LEVELS));
    dispatcher.Add(std::make_unique<tessera::BotCommand>(TESSERA_DEFAULT_LEVELS));
    dispatcher.Add(std::make_unique<tessera::ReplayCommand>(TESSERA_DEFAULT_LEVELS));
    dispatcher.Add(std::make_unique<tessera::TuneCommand>(TESSERA_DEFAULT_LEVELS));
    dispatcher.Add(std::make_unique<tessera::HeatmapCommand>(TESSERA_DEFAULT_LEVELS));
    const std::vector<std::string> args(argv + 1, argv + argc);
    return dispatcher.Run(args, std::cout, std::cerr);
}
