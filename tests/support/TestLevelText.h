#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/LevelFileText.h"

namespace tessera::testing {

// A level as a test writes it: only what the test is about. The game refuses a file without
// a LIMIT line or with a grid short of its SIZE, so this completes the text the way the
// tests mean it: 30 moves when no limit is given, and every row or column left out an
// ordinary cell ("10"). Text without a SIZE line, or with a faulty one, is left as it is.
inline std::string CompleteTestLevel(std::string_view text) {
    const std::vector<LevelFileLine> lines = SplitLevelFileLines(text);
    int cols = 0;
    int rows = 0;
    bool limit = false;
    for (const LevelFileLine& line : lines) {
        limit = limit || line.text.starts_with("LIMIT");
        if (!line.text.starts_with("SIZE ")) continue;
        const std::string value = KeywordValue(line.text, "SIZE");
        const std::vector<std::string_view> size = SplitDroppingEmpty(value, "/");
        const auto parsedCols = size.size() >= 2 ? ParseLevelNumber(size[0]) : std::nullopt;
        const auto parsedRows = size.size() >= 2 ? ParseLevelNumber(size[1]) : std::nullopt;
        cols = parsedCols.value_or(0);
        rows = parsedRows.value_or(0);
    }
    if (cols <= 0 || rows <= 0) return std::string(text);

    // Added lines go at the end, so the test's own lines keep their numbers.
    std::string completed;
    int gridRows = 0;
    for (const LevelFileLine& line : lines) {
        const std::string_view trimmed = TrimWhiteSpace(line.text);
        const bool grid = !trimmed.empty() && trimmed.front() >= '0' && trimmed.front() <= '9';
        completed += line.text;
        if (grid) {
            ++gridRows;
            for (auto tokens = SplitDroppingEmpty(line.text, " \t").size();
                 tokens < static_cast<std::size_t>(cols); ++tokens) {
                completed += " 10";
            }
        }
        completed += '\n';
    }
    for (; gridRows < rows; ++gridRows) {
        for (int col = 0; col < cols; ++col) completed += col == 0 ? "10" : " 10";
        completed += '\n';
    }
    if (!limit) completed += "LIMIT 0/30\n";
    return completed;
}

}  // namespace tessera::testing
