#pragma once

#include <functional>
#include <string>

namespace tessera::testing {

// A board dump written cell by cell: token(col, row) gives each cell's token.
inline std::string PatternDump(int cols, int rows, const std::function<std::string(int col, int row)>& token) {
    std::string dump;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (col > 0) dump += ' ';
            dump += token(col, row);
        }
        dump += '\n';
    }
    return dump;
}

// Colours that step by two along a row and by one down a column: with three or more
// colours no two neighbours share one, so the board holds no line.
inline std::string LineFreeColor(int col, int row, int colors = 5) { return std::to_string((row + 2 * col) % colors); }

}  // namespace tessera::testing
