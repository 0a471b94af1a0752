/*
 * Reads "C,R" into a TapStep, checking the form but not whether the cell is on the board.
 */
#include "app/sim/commands/TapStep.h"

#include <charconv>
#include <string_view>

namespace tessera {

namespace {

// `value` can be changed even on failure, as "4x" stores 4, so the result must be tested first.
bool ReadIndex(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end && value >= 0;
}

}  // namespace

std::optional<TapStep> TapStep::Parse(const std::string& text, std::string& fault) {
    const std::size_t comma = text.find(',');
    TapStep step{0, 0, text};
    // The comma test must come first, as the substr calls need a real position. The split is at
    // the first comma, so "1,2,3" leaves "2,3" as the row and is refused.
    if (comma == std::string::npos || !ReadIndex(std::string_view(text).substr(0, comma), step.col) ||
        !ReadIndex(std::string_view(text).substr(comma + 1), step.row)) {
        fault = "--tap \"" + text + "\": needs C,R (column and row, whole numbers from 0)";
        return std::nullopt;
    }
    return step;
}

}  // namespace tessera
