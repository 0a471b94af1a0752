#include "level/LevelFileText.h"

#include <charconv>

namespace tessera {

std::vector<LevelFileLine> SplitLevelFileLines(std::string_view text) {
    std::vector<LevelFileLine> lines;
    ForEachLevelFileLine(text, [&lines](const LevelFileLine& line) { lines.push_back(line); });
    return lines;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kLevelFileWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kLevelFileWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::string KeywordValue(std::string_view line, std::string_view keyword) {
    std::string value;
    std::size_t from = 0;
    for (std::size_t at = line.find(keyword); at != std::string_view::npos; at = line.find(keyword, from)) {
        value.append(line.substr(from, at - from));
        from = at + keyword.size();
    }
    value.append(line.substr(from));
    return std::string(TrimWhiteSpace(value));
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, from), text.size());
        if (end > from) {
            pieces.push_back(text.substr(from, end - from));
        }
        from = end + 1;
    }
    return pieces;
}

std::optional<std::int32_t> ParseLevelNumber(std::string_view text) {
    std::string_view digits = TrimWhiteSpace(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (fault != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::string QuotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string BetweenString(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t openAt = text.find(open);
    const std::size_t closeAt = text.find(close);
    if (openAt == std::string_view::npos || closeAt == std::string_view::npos) {
        return "0";
    }
    const std::size_t start = openAt + open.size();
    if (closeAt < start) {
        return "";
    }
    return std::string(text.substr(start, closeAt - start));
}

}  // namespace tessera
