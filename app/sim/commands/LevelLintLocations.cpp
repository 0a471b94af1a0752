/*
 * Sorts a level's lines into keyword lines and board rows once, in the constructor, so that the
 * checks can ask for line numbers without reading the text again.
 */
#include "app/sim/commands/LevelLintLocations.h"

#include <algorithm>
#include <array>

#include "level/LevelFileText.h"

namespace tessera {

namespace {

// The keywords as the loader tests line starts, in its order: the first that matches decides.
constexpr std::array<std::string_view, 8> kKeywords = {
    "MODE", "SIZE ", "LIMIT", "COLOR LIMIT ", "STARS", "COLLECT COUNT ", "COLLECT ITEMS ", "BOMB MODE "};

}  // namespace

LevelLintLocations::LevelLintLocations(std::string_view text) {
    const std::vector<LevelFileLine> split = SplitLevelFileLines(text);
    if (!split.empty()) first_ = split.front().number;
    for (const LevelFileLine& line : split) {
        const auto keyword = std::find_if(kKeywords.begin(), kKeywords.end(),
                                          [&](std::string_view name) { return line.text.starts_with(name); });
        if (keyword != kKeywords.end()) {
            // A repeated keyword overwrites the earlier number. The key views the constant in
            // kKeywords and not `text`, so the map does not depend on the text staying alive.
            keyword_[*keyword] = line.number;
        } else {
            // A line that starts with no keyword is taken as the next board row, so the order of
            // such lines gives the row numbers.
            rows_.push_back(line.number);
        }
    }
}

int LevelLintLocations::Of(std::initializer_list<std::string_view> keywords) const {
    for (const std::string_view name : keywords) {
        if (const auto found = keyword_.find(name); found != keyword_.end()) return found->second;
    }
    return first_;
}

// A row beyond the lines found, or a negative one, falls back to the SIZE line, and without that
// to the first line.
int LevelLintLocations::Row(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)]
                                                            : Of({"SIZE "});
}

}  // namespace tessera
