#pragma once

#include <string>

namespace tessera {

// Why a board dump was refused: where (1-based line and column of the dump text; 0 when
// the dump as a whole is at fault) and what.
struct BoardDumpError {
    int line = 0;
    int column = 0;
    std::string message;

    // "line 3, column 7: unknown piece token "9x"" (or just the message).
    std::string ToString() const {
        if (line == 0) return message;
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
    }
};

}  // namespace tessera
