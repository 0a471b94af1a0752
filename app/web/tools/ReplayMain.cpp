#include <iostream>
#include <string>
#include <vector>

#include "app/sim/commands/ReplayCommand.h"

// tessera-web-replay FILE --levels DIR: the simulator's replay command built to WebAssembly
// and run under Node, so a game recorded natively can be played again by the browser build's
// maths and compared.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    tessera::ReplayCommand command("data/levels");
    return command.Run(args, std::cout, std::cerr);
}
