/*
 * Turns one cell token into two square types and two counts, or into a message quoting the faulty
 * part. The digits are checked first, then the bracketed numbers, and the caller's cell is written
 * only once all four are good.
 */
#include "level/LevelFileCell.h"

#include "level/LevelFileText.h"

namespace tessera {

namespace {

std::string MalformedIn(std::string_view number, std::string_view token) {
    return "malformed number " + QuotedText(number) + " in token " + QuotedText(token);
}

// UnknownDigit spells out both sets again in its message, so a new digit must be added in both
// places.
constexpr std::string_view kBlockDigits = "013467";
constexpr std::string_view kObstacleDigits = "0258";

std::string UnknownDigit(std::string_view token, std::size_t digit) {
    const bool block = digit == 0;
    return "unknown cell code " + QuotedText(token) + ": " + (block ? "block" : "obstacle") + " digit " +
           token[digit] + " is none of " + std::string(block ? "0 1 3 4 6 7" : "0 2 5 8");
}

}  // namespace

std::optional<std::string> ReadCellToken(std::string_view token, SquareBlocks& cell) {
    if (token.size() < 2) {
        return "token " + QuotedText(token) + " is shorter than two characters";
    }
    SquareBlocks read;
    for (std::size_t digit = 0; digit < 2; ++digit) {
        // One character at a time, so a sign or a letter fails as a malformed number before the
        // digit sets are consulted.
        const std::string_view text = token.substr(digit, 1);
        const std::optional<std::int32_t> value = ParseLevelNumber(text);
        if (!value) {
            return MalformedIn(text, token);
        }
        if ((digit == 0 ? kBlockDigits : kObstacleDigits).find(text.front()) == std::string_view::npos) {
            return UnknownDigit(token, digit);
        }
        (digit == 0 ? read.block : read.obstacle) = static_cast<SquareTypes>(*value);
    }
    // Missing brackets read as "0". So "12(3)" gives block 1, obstacle 2, blockStack 3 and
    // obstacleStack 0, while "12()" yields empty text and is malformed.
    const std::string hits = BetweenString(token, "(", ")");
    const std::optional<std::int32_t> blockStack = ParseLevelNumber(hits);
    if (!blockStack) {
        return MalformedIn(hits, token);
    }
    const std::string stack = BetweenString(token, "[", "]");
    const std::optional<std::int32_t> obstacleStack = ParseLevelNumber(stack);
    if (!obstacleStack) {
        return MalformedIn(stack, token);
    }
    read.blockStack = *blockStack;
    read.obstacleStack = *obstacleStack;
    cell = read;
    return std::nullopt;
}

}  // namespace tessera
