#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessera::testing {

// A board dump written cell by cell: token(col, row) gives each cell's token.
inline std::string PatternDump(int cols, int rows,
                               const std::function<std::string(int col, int row)>& token) {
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
inline std::string LineFreeColor(int col, int row, int colors = 5) {
    return std::to_string((row + 2 * col) % colors);
}

// A line-free 9 x 9 board with colour 0 at (3..5, lineRow): one line of three, as a
// standing swap leaves it.
inline std::string SwapLineBoard(int lineRow = 4) {
    return PatternDump(9, 9, [lineRow](int col, int row) {
        return row == lineRow && col >= 3 && col <= 5 ? std::string("0") : LineFreeColor(col, row);
    });
}

// A score level of the given size and colours with 30 moves; one text line per row of cells.
inline std::string LevelText(int cols, int rows, int colors, const std::vector<std::string>& cellRows) {
    std::string text = "MODE 0\nSIZE " + std::to_string(cols) + "/" + std::to_string(rows) +
                       "\nLIMIT 0/30\nCOLOR LIMIT " + std::to_string(colors) + "\nSTARS 100/200/300\n";
    for (const std::string& cells : cellRows) text += cells + "\n";
    return text;
}

// The same with every cell open.
inline std::string OpenLevelText(int cols, int rows, int colors) {
    std::string cells;
    for (int col = 0; col < cols; ++col) cells += col == 0 ? "10" : " 10";
    return LevelText(cols, rows, colors, std::vector<std::string>(static_cast<std::size_t>(rows), cells));
}

}  // namespace tessera::testing
