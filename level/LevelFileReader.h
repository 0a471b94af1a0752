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
// before stays set, nothing of the faulty line is applied. The board size, when the file
// changes it, leaves levelSquaresFile with maxRows x maxCols fresh records (ordinary empty
// cells); the level controller sizes its cell array from maxRows and maxCols afterwards.
class LevelFileReader {
public:
    // The largest board a level may ask for; bigger boards do not fit the play screen.
    static constexpr int kMaxBoardSize = 30;
    // Pieces come in six colours. A one-colour level is legal: the board then settles by
    // re-colouring up to a cap rather than forever.
    static constexpr int kMinColors = 1;
    static constexpr int kMaxColors = 6;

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

    static const Keyword kKeywords[8];

    LevelDefinition& level_;
    bool sizeRead_ = false;
    int gridRowsRead_ = 0;
};

}  // namespace tessera
