#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// The text pieces level files are made of, shared by the level loader and the map's reader.

// A line that is not blank, with its number counting every line of the file from 1.
struct LevelFileLine {
    int number = 0;
    std::string_view text;
};

// What TrimWhiteSpace trims.
inline constexpr std::string_view kLevelFileWhiteSpace = " \t\r\n\v\f";

std::string_view TrimWhiteSpace(std::string_view text);

// The UTF-8 byte-order mark some editors put at the start of a text file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Calls `visit` with each of the file's lines, split at "\n" (a trailing "\r" is dropped
// too); blank lines are left out, and so is a byte-order mark at the start. For a reader
// that needs no list of them.
template <class Visit>
void ForEachLevelFileLine(std::string_view text, Visit visit) {
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Not blank: some character is not white space (TrimWhiteSpace would leave it).
        if (line.find_first_not_of(kLevelFileWhiteSpace) != std::string_view::npos) {
            visit(LevelFileLine{number, line});
        }
    }
}

// The lines ForEachLevelFileLine visits, in a list.
std::vector<LevelFileLine> SplitLevelFileLines(std::string_view text);

// The value part of a keyword line: every occurrence of the keyword removed, then trimmed.
std::string KeywordValue(std::string_view line, std::string_view keyword);

// The non-empty pieces of text between the separators.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators);

// A decimal integer with an optional sign and optional surrounding white space; nothing
// when the text is anything else or does not fit 32 bits.
std::optional<std::int32_t> ParseLevelNumber(std::string_view text);

// The text in double quotes, as fault messages name it. A control character, a double
// quote, a backslash or a byte that is not part of a UTF-8 character is written escaped
// ("\t", "\"", "\\", "\x01"), so a message never carries a raw byte of a damaged file.
std::string QuotedText(std::string_view text);

// The text between the first `open` and the first `close`, or "0" when either is missing,
// so a cell token without "(n)" or "[m]" reads as 0. When `close` comes before the end of
// `open` the result is empty, which no number parse accepts.
std::string BetweenString(std::string_view text, std::string_view open, std::string_view close);

}  // namespace tessera
