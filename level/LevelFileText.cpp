/*
 * Holds the text tools the level readers share: splitting, trimming, removing keywords, strict
 * number parsing and quoting for messages. Parsing reports bad input as an empty result, leaving
 * the caller to word the error. Several functions return views into their argument, so that text
 * must outlive the result.
 */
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
    // Without a first character there is no last one either, and the length below would be
    // meaningless.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kLevelFileWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Removes every occurrence of the keyword, not just the leading one, and trims what is left:
// "LIMIT 0/25" becomes "0/25". The keyword must not be empty, or the search would never advance.
std::string KeywordValue(std::string_view line, std::string_view keyword) {
    std::string value;
    std::size_t from = 0;
    // The search goes on in the original line, so text joined by a removal is not matched again:
    // taking "AB" out of "AABB" leaves "AB".
    for (std::size_t at = line.find(keyword); at != std::string_view::npos; at = line.find(keyword, from)) {
        value.append(line.substr(from, at - from));
        from = at + keyword.size();
    }
    value.append(line.substr(from));
    return std::string(TrimWhiteSpace(value));
}

// Each character of `separators` splits on its own. "3//5/" gives "3" and "5".
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    while (from <= text.size()) {
        // With no separator left, the end of the text closes the last piece, and the next start
        // lies past the end and stops the loop.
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
    // from_chars accepts a minus sign itself, so without this test "--5" would pass as a number.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The whole text must be used up, so "12x" fails, as does a number too big for 64 bits.
    if (fault != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Tested after the sign is applied: "-2147483648" fits, "2147483648" does not.
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// The length of the UTF-8 character that starts `text`, or 0 when its first byte starts none.
std::size_t Utf8CharacterLength(std::string_view text) {
    // The text must not be empty; QuotedText's loop ensures that.
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if ((lead >> 5) == 0x6) {
        length = 2;
    } else if ((lead >> 4) == 0xE) {
        length = 3;
    } else if ((lead >> 3) == 0x1E) {
        length = 4;
    }
    // A character cut off by the end of the text counts as none.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        // Each following byte must begin with the bits 10. The bytes C3 A9 pass as one character
        // of length 2.
        if ((static_cast<unsigned char>(text[i]) >> 6) != 0x2) return 0;
    }
    return length;
}

// Bytes without a short form become two hex digits, such as \x07.
void AppendEscapedByte(std::string& quoted, unsigned char byte) {
    constexpr std::string_view kHex = "0123456789abcdef";
    switch (byte) {
        case '\t':
            quoted += "\\t";
            return;
        case '\r':
            quoted += "\\r";
            return;
        case '\n':
            quoted += "\\n";
            return;
        default:
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
    }
}

}  // namespace

// Keeps whole UTF-8 characters readable and escapes quotes, backslashes, control bytes and broken
// sequences. A broken sequence loses one byte at a time, so reading picks up again at the next
// good character.
std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = Utf8CharacterLength(text);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
        } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
            AppendEscapedByte(quoted, byte);
        } else {
            quoted.append(text.substr(0, length));
            text.remove_prefix(length);
            // The whole character is already consumed, so the single-byte step below must be
            // skipped.
            continue;
        }
        text.remove_prefix(1);
    }
    return quoted + "\"";
}

std::string BetweenString(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t openAt = text.find(open);
    const std::size_t closeAt = text.find(close);
    // A missing bracket yields "0", which parses as zero, so the part is optional.
    if (openAt == std::string_view::npos || closeAt == std::string_view::npos) {
        return "0";
    }
    const std::size_t start = openAt + open.size();
    // A closing mark before the opening one gives empty text, which callers then reject as a
    // number.
    if (closeAt < start) {
        return "";
    }
    return std::string(text.substr(start, closeAt - start));
}

}  // namespace tessera
