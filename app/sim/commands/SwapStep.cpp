/*
 * Reads "C,R,DIR" by splitting it on commas, reading two numbers and looking the direction up in a
 * table. Only the form is checked here; PlayCommand compares the cell with the board once the
 * level is loaded.
 */
#include "app/sim/commands/SwapStep.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace tessera {

namespace {

struct Direction {
    std::string_view name;
    Vector2 way;
};

// "up" is positive y although row numbers grow downwards, so from row 3 it points towards row 2.
constexpr Direction kDirections[] = {
    {"up", {0.0f, 1.0f}},
    {"down", {0.0f, -1.0f}},
    {"left", {-1.0f, 0.0f}},
    {"right", {1.0f, 0.0f}},
};

// Empty parts are kept, so "3,,up" gives three parts and fails later on its empty row, not on the
// count. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitOnCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(
            text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

// An empty part, a sign of minus before a number, trailing characters such as "4x" and an overflow
// all give nullopt.
std::optional<int> ReadIndex(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SwapStep> SwapStep::Parse(const std::string& text, std::string& fault) {
    const std::string quoted = "--swap \"" + text + "\": ";
    const std::vector<std::string_view> parts = SplitOnCommas(text);
    if (parts.size() != 3) {
        fault = quoted + "needs C,R,DIR (column, row, up|down|left|right)";
        return std::nullopt;
    }
    const std::optional<int> col = ReadIndex(parts[0]);
    const std::optional<int> row = ReadIndex(parts[1]);
    if (!col || !row) {
        fault = quoted + "the column and the row must be whole numbers from 0";
        return std::nullopt;
    }
    for (const Direction& direction : kDirections) {
        if (direction.name == parts[2]) return SwapStep{*col, *row, direction.way, text};
    }
    fault = quoted + "the direction must be up, down, left or right, not \"" + std::string(parts[2]) + "\"";
    return std::nullopt;
}

}  // namespace tessera
