#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/LevelFileError.h"
#include "model/LevelDefinition.h"

namespace tessera {

// Reads a level file into a level definition. Lines are keyword lines (MODE, SIZE, LIMIT,
// COLOR LIMIT, STARS, COLLECT COUNT, COLLECT ITEMS, BOMB MODE) or grid lines, one board row
// each, top row first. A field whose keyword the file lacks keeps its value.
//
// The reader stops at the first faulty line and reports it; everything set by the lines
// before stays set, nothing of the faulty line is applied. A file that reads to its end
// must still have given a SIZE and a LIMIT line and every cell of the board; otherwise the
// fault is reported on the line that leaves it short. The board size leaves
// levelSquaresFile with maxRows x maxCols records; the level controller sizes its cell
// array from maxRows and maxCols afterwards.
class LevelFileReader {
public:
    // The largest board a level may ask for; bigger boards do not fit the play screen.
    static constexpr int kMaxBoardSize = 30;
    // Pieces come in six colours. With fewer than three, every new piece completes a line
    // and the board never settles.
    static constexpr int kMinColors = 3;
    static constexpr int kMaxColors = 6;
    // A level file is a few hundred bytes; one this big is not a level and is not read.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // `resourceName` ("Levels/7", or a file path in tools) names the file in the error.
    static std::optional<LevelFileError> ProcessGameDataFromString(std::string_view text,
                                                                   LevelDefinition& level,
                                                                   std::string_view resourceName);

private:
    using Fault = std::optional<std::string>;

    struct Keyword {
        std::string_view lineStart;  // what the line is tested to start with
        std::string_view removed;    // what is removed from it to leave the value part
        Fault (LevelFileReader::*read)(std::string_view value);
    };

    explicit LevelFileReader(LevelDefinition& level) : level_(level) {}

    Fault ReadLine(std::string_view line);
    Fault ReadMode(std::string_view value);
    Fault ReadSize(std::string_view value);
    Fault ReadLimit(std::string_view value);
    Fault ReadColorLimit(std::string_view value);
    Fault ReadStars(std::string_view value);
    Fault ReadCollectCount(std::string_view value);
    Fault ReadCollectItems(std::string_view value);
    Fault ReadBombMode(std::string_view value);
    Fault ReadGridLine(std::string_view line);
    // What the whole file still lacks once every line is read; `lastLine` is its last line.
    std::optional<LevelFileError> CheckComplete(int lastLine, std::string_view resourceName) const;

    static const Keyword kKeywords[8];

    LevelDefinition& level_;
    bool sizeRead_ = false;
    bool limitRead_ = false;
    int gridRowsRead_ = 0;
    int lineNumber_ = 0;  // of the line being read
    int lastGridLine_ = 0;
    int sizeLine_ = 0;
};

}  // namespace tessera
