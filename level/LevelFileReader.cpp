/*
 * Fills a level definition from text, one line at a time, and stops at the first fault. ReadLine
 * matches each line against the keyword table and passes the value part to that keyword's method;
 * a line that matches none is treated as a board row. The methods parse into local values, check
 * them and only then write to the level. Flags and counters in the reader record what has been
 * seen, so rows before SIZE are refused and CheckComplete can tell what is lacking at the end.
 * Order matters in the file too: SIZE must precede the rows, and COLLECT ITEMS is read by the goal
 * in force at that point.
 */
#include "level/LevelFileReader.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "level/LevelFileCell.h"
#include "level/LevelFileText.h"
#include "model/EnumName.h"

namespace tessera {

namespace {

using Fault = std::optional<std::string>;

// Slot numbers index the level's goal arrays, and this cap keeps them at 0 or 1.
constexpr std::size_t kGoalSlots = 2;

// On a fault `number` is left as it was.
Fault ParseNumber(std::string_view keyword, std::string_view text, std::int32_t& number) {
    const std::optional<std::int32_t> parsed = ParseLevelNumber(text);
    if (!parsed) {
        return "malformed number " + QuotedText(text) + " on the " + std::string(keyword) + " line";
    }
    number = *parsed;
    return std::nullopt;
}

// On a fault `numbers` is already resized and partly filled, so callers must not use it.
Fault ParseNumbers(std::string_view keyword, const std::vector<std::string_view>& pieces,
                   std::vector<std::int32_t>& numbers) {
    numbers.assign(pieces.size(), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (Fault fault = ParseNumber(keyword, pieces[i], numbers[i])) {
            return fault;
        }
    }
    return std::nullopt;
}

// The first `count` "/" pieces as numbers; pieces after those are not read.
Fault ReadLeadingNumbers(std::string_view keyword, std::string_view value, std::size_t count,
                         std::vector<std::int32_t>& numbers) {
    // Empty pieces do not count as values: "9//11" has two, and "9/" has one and is refused where
    // two are needed.
    std::vector<std::string_view> pieces = SplitDroppingEmpty(value, "/");
    if (pieces.size() < count) {
        return std::string(keyword) + " needs " + std::to_string(count) +
               " values separated by \"/\", found " + std::to_string(pieces.size());
    }
    // Cut before parsing, so text after the needed values cannot cause a fault: SIZE "9/11/x"
    // reads as 9 and 11.
    pieces.resize(count);
    return ParseNumbers(keyword, pieces, numbers);
}

// Reads one number per field, all or none.
Fault AssignLeadingNumbers(std::string_view keyword, std::string_view value,
                           std::initializer_list<std::int32_t*> fields) {
    // Parsed into a local list first, so a bad last value leaves even the first field untouched.
    std::vector<std::int32_t> numbers;
    if (Fault fault = ReadLeadingNumbers(keyword, value, fields.size(), numbers)) {
        return fault;
    }
    // The list holds exactly as many numbers as there are fields, so the iterator cannot run past
    // its end.
    auto number = numbers.begin();
    for (std::int32_t* field : fields) {
        *field = *number++;
    }
    return std::nullopt;
}

// One number per goal slot, at most one per slot.
Fault ReadSlotNumbers(std::string_view keyword, std::string_view value, std::vector<std::int32_t>& numbers) {
    // Fewer values than slots, even none, are accepted; only a third one is a fault.
    const std::vector<std::string_view> pieces = SplitDroppingEmpty(value, "/");
    if (pieces.size() > kGoalSlots) {
        return std::string(keyword) + " has " + std::to_string(pieces.size()) +
               " values, but a level has only two goal slots";
    }
    return ParseNumbers(keyword, pieces, numbers);
}

// Both ends are allowed. A board side of 31 gives "board size 31 is outside 1 to 30".
Fault CheckRange(std::string_view what, std::int32_t value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) {
        return std::nullopt;
    }
    return std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
           std::to_string(high);
}

}  // namespace

// Tested in this order, each against the start of the line: "COLOR LIMIT 6" must not be
// taken for a LIMIT line, nor "BOMB MODE 5/2/3/6" for a MODE line.
const LevelFileReader::Keyword LevelFileReader::kKeywords[8] = {
    {"MODE", "MODE", &LevelFileReader::ReadMode},
    {"SIZE ", "SIZE", &LevelFileReader::ReadSize},
    {"LIMIT", "LIMIT", &LevelFileReader::ReadLimit},
    {"COLOR LIMIT ", "COLOR LIMIT", &LevelFileReader::ReadColorLimit},
    {"STARS", "STARS", &LevelFileReader::ReadStars},
    {"COLLECT COUNT ", "COLLECT COUNT", &LevelFileReader::ReadCollectCount},
    {"COLLECT ITEMS ", "COLLECT ITEMS", &LevelFileReader::ReadCollectItems},
    {"BOMB MODE ", "BOMB MODE", &LevelFileReader::ReadBombMode},
};

std::optional<LevelFileError> LevelFileReader::ProcessGameDataFromString(std::string_view text,
                                                                         LevelDefinition& level,
                                                                         std::string_view resourceName) {
    // A new reader for each file, so row counts and flags start from zero while the level keeps
    // its earlier values.
    LevelFileReader reader(level);
    const std::vector<LevelFileLine> lines = SplitLevelFileLines(text);
    // Past this point there is a last line, which the final check relies on.
    if (lines.empty()) {
        return LevelFileError{std::string(resourceName), 1, "the level file is empty"};
    }
    for (const LevelFileLine& line : lines) {
        // Set before the line is read, because ReadSize and ReadGridLine note it for later error
        // reports.
        reader.lineNumber_ = line.number;
        if (Fault fault = reader.ReadLine(line.text)) {
            return LevelFileError{std::string(resourceName), line.number, std::move(*fault)};
        }
    }
    return reader.CheckComplete(lines.back().number, resourceName);
}

std::optional<LevelFileError> LevelFileReader::CheckComplete(int lastLine,
                                                             std::string_view resourceName) const {
    const auto fault = [&](int line, std::string message) {
        return LevelFileError{std::string(resourceName), line, std::move(message)};
    };
    if (!sizeRead_) return fault(lastLine, "the file ends without a SIZE line");
    if (!limitRead_) return fault(lastLine, "the file ends without a LIMIT line");
    // Tested after the SIZE check, since maxRows belongs to this file only once SIZE has been
    // read.
    if (gridRowsRead_ < level_.maxRows) {
        // Points at the last row read, or at the SIZE line when there are no rows. With 7 rows of
        // 9, the error names the seventh row's line.
        return fault(gridRowsRead_ > 0 ? lastGridLine_ : sizeLine_,
                     "the grid has " + std::to_string(gridRowsRead_) + " of the board's " +
                         std::to_string(level_.maxRows) + " rows");
    }
    return std::nullopt;
}

// The first keyword that fits wins, and its method's fault is returned unchanged.
LevelFileReader::Fault LevelFileReader::ReadLine(std::string_view line) {
    for (const Keyword& keyword : kKeywords) {
        if (line.starts_with(keyword.lineStart)) {
            return (this->*keyword.read)(KeywordValue(line, keyword.removed));
        }
    }
    return ReadGridLine(line);
}

LevelFileReader::Fault LevelFileReader::ReadMode(std::string_view value) {
    std::int32_t mode = 0;
    if (Fault fault = ParseNumber("MODE", value, mode)) {
        return fault;
    }
    // Checked before the cast, so `target` receives only values that have a name.
    if (Fault fault = CheckRange("goal", mode, 0, LastEnumValue(kTargetNames))) {
        return fault;
    }
    level_.target = static_cast<Target>(mode);
    return std::nullopt;
}

LevelFileReader::Fault LevelFileReader::ReadSize(std::string_view value) {
    std::vector<std::int32_t> size;
    if (Fault fault = ReadLeadingNumbers("SIZE", value, 2, size)) {
        return fault;
    }
    // Both sides are bounded before they are multiplied, so the board has at most 30 x 30 = 900
    // cells.
    for (const std::int32_t side : size) {
        if (Fault fault = CheckRange("board size", side, 1, kMaxBoardSize)) {
            return fault;
        }
    }
    // Columns come first: "SIZE 9/11" is 9 wide and 11 high.
    level_.maxCols = size[0];
    level_.maxRows = size[1];
    // Replaces the earlier level's records, so every cell starts EMPTY and rows have storage to
    // land in.
    level_.levelSquaresFile.assign(static_cast<std::size_t>(level_.maxCols * level_.maxRows),
                                   SquareBlocks{.block = SquareTypes::EMPTY});
    sizeRead_ = true;
    sizeLine_ = lineNumber_;
    return std::nullopt;
}

LevelFileReader::Fault LevelFileReader::ReadLimit(std::string_view value) {
    std::vector<std::int32_t> limit;
    if (Fault fault = ReadLeadingNumbers("LIMIT", value, 2, limit)) {
        return fault;
    }
    // The type and the amount are both checked before either is stored, so a bad amount does not
    // leave a new type behind.
    if (Fault fault = CheckRange("limit type", limit[0], 0, LastEnumValue(kLIMITNames))) {
        return fault;
    }
    // A level that starts with nothing left to play would be decided before its first move.
    if (limit[1] < 1) {
        return "limit " + std::to_string(limit[1]) + " must be at least 1 " +
               (limit[0] == static_cast<int>(LIMIT::TIME) ? "second" : "move");
    }
    level_.limitType = static_cast<LIMIT>(limit[0]);
    level_.Limit = limit[1];
    limitRead_ = true;
    return std::nullopt;
}

LevelFileReader::Fault LevelFileReader::ReadColorLimit(std::string_view value) {
    std::int32_t colors = 0;
    if (Fault fault = ParseNumber("COLOR LIMIT", value, colors)) {
        return fault;
    }
    if (Fault fault = CheckRange("colour count", colors, kMinColors, kMaxColors)) {
        // Only a count that is too low gets the extra reason; one above the maximum keeps the
        // plain range message.
        return colors < kMinColors ? *fault + ": with fewer colours the board never settles" : fault;
    }
    level_.colorLimit = colors;
    return std::nullopt;
}

LevelFileReader::Fault LevelFileReader::ReadStars(std::string_view value) {
    return AssignLeadingNumbers("STARS", value, {&level_.star1, &level_.star2, &level_.star3});
}

// A slot without a value keeps what it had: "COLLECT COUNT 5" sets slot 0 and leaves slot 1.
LevelFileReader::Fault LevelFileReader::ReadCollectCount(std::string_view value) {
    std::vector<std::int32_t> counts;
    if (Fault fault = ReadSlotNumbers("COLLECT COUNT", value, counts)) {
        return fault;
    }
    for (std::size_t slot = 0; slot < counts.size(); ++slot) {
        level_.ingrCountTarget[slot] = counts[slot];
    }
    return std::nullopt;
}

// The numbers mean colours or ingredients depending on the target, so the MODE line must come
// before this one. Otherwise they are judged by the goal the level already had.
LevelFileReader::Fault LevelFileReader::ReadCollectItems(std::string_view value) {
    std::vector<std::int32_t> kinds;
    if (Fault fault = ReadSlotNumbers("COLLECT ITEMS", value, kinds)) {
        return fault;
    }
    const bool collect = level_.target == Target::COLLECT;
    // The numbers were parsed above, so a malformed one is a fault even under a goal that ignores
    // them.
    if (!collect && level_.target != Target::INGREDIENT) {
        return std::nullopt;  // only collect and ingredient goals have kinds to collect
    }
    // Every kind is checked before the first is stored, so a bad second kind does not leave the
    // first one changed.
    for (const std::int32_t kind : kinds) {
        const Fault fault = collect ? CheckRange("collect colour", kind, 0, LastEnumValue(kCollectItemsNames))
                                    : CheckRange("ingredient", kind, 0, LastEnumValue(kIngredientsNames));
        if (fault) {
            return fault;
        }
    }
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        if (collect) {
            level_.collectItems[slot] = static_cast<CollectItems>(kinds[slot]);
        } else {
            level_.ingrTarget[slot] = static_cast<Ingredients>(kinds[slot]);
        }
    }
    return std::nullopt;
}

// The values are bombs to win, bombs active at once, then the shortest and longest countdown.
// "5/2/3/6" means 5 to win, 2 at once, each with 3 to 6 moves.
LevelFileReader::Fault LevelFileReader::ReadBombMode(std::string_view value) {
    std::vector<std::int32_t> bombs;
    if (Fault fault = ReadLeadingNumbers("BOMB MODE", value, 4, bombs)) {
        return fault;
    }
    const std::int32_t shortest = bombs[2];
    const std::int32_t longest = bombs[3];
    // A bomb that starts at zero fails the level on the move it appears.
    if (shortest < 1) {
        return "BOMB MODE countdown " + std::to_string(shortest) + " must be at least 1 move";
    }
    // Equal values are allowed and give a fixed countdown.
    if (shortest > longest) {
        return "BOMB MODE countdown runs from " + std::to_string(shortest) + " to " +
               std::to_string(longest) + ": the shortest is above the longest";
    }
    level_.bombsToWinGame = bombs[0];
    level_.bombsActiveAtOnce = bombs[1];
    level_.bombsMinTurnstillExplode = shortest;
    level_.bombsMaxTurnstillExplode = longest;
    return std::nullopt;
}

LevelFileReader::Fault LevelFileReader::ReadGridLine(std::string_view line) {
    // Cell tokens start with a digit; a line that starts with a letter meant to be a keyword.
    const std::string_view start = TrimWhiteSpace(line);
    // A line of white space has no first character, hence the empty test. The cast is needed
    // because isalpha is undefined for negative char values.
    if (!start.empty() && std::isalpha(static_cast<unsigned char>(start.front()))) {
        return "unknown keyword " + QuotedText(start.substr(0, start.find_first_of(" \t"))) +
               " (the keywords are MODE, SIZE, LIMIT, COLOR LIMIT, STARS, COLLECT COUNT, COLLECT ITEMS "
               "and BOMB MODE)";
    }
    // Without a SIZE line the records would still be the previous level's (or the blank
    // placeholders of a fresh game), so a row would land on a board it was not written for.
    if (!sizeRead_) {
        return "grid line before the SIZE line";
    }
    // gridRowsRead_ is also the index of the next row, so this keeps the writes below inside the
    // board.
    if (gridRowsRead_ >= level_.maxRows) {
        return "more grid lines than the board's " + std::to_string(level_.maxRows) + " rows";
    }
    const std::vector<std::string_view> tokens = SplitDroppingEmpty(line, " \t");
    const auto wrongCount = [&] {
        return std::to_string(tokens.size()) + " tokens in a row of a " + std::to_string(level_.maxCols) +
               "-column board";
    };
    // Too many tokens are refused before any cell is read, but too few only afterwards. On a
    // 9-column board, a row of 8 with a bad token therefore reports the token, not the count.
    if (tokens.size() > static_cast<std::size_t>(level_.maxCols)) {
        return wrongCount();
    }
    // Cells are collected here first, so a fault in the last token leaves the level's row
    // unchanged.
    std::vector<SquareBlocks> row(tokens.size());
    for (std::size_t col = 0; col < tokens.size(); ++col) {
        if (Fault fault = ReadCellToken(tokens[col], row[col])) {
            return fault;
        }
    }
    if (tokens.size() < static_cast<std::size_t>(level_.maxCols)) {
        return wrongCount();
    }
    // The row now has exactly maxCols cells, so every column of the board row is written.
    for (std::size_t col = 0; col < row.size(); ++col) {
        level_.levelSquaresFile[static_cast<std::size_t>(
            level_.CellIndex(static_cast<int>(col), gridRowsRead_))] = row[col];
    }
    // Raised only after the whole row is stored, since the index above uses the old value.
    ++gridRowsRead_;
    lastGridLine_ = lineNumber_;
    return std::nullopt;
}

}  // namespace tessera
