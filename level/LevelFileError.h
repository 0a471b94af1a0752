#pragma once

#include <string>

namespace tessera {

// Why a level file did not load: the resource, the line (counting every line of the file,
// empty ones included) and the fault.
struct LevelFileError {
    std::string resource;
    int line = 0;
    std::string message;

    // The one error line for the log and for tools: "Levels/7:9: token "3" is shorter ...".
    std::string ToString() const { return resource + ":" + std::to_string(line) + ": " + message; }
};

}  // namespace tessera
