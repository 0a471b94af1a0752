/*
 * Builds the LIMIT and STARS lines and swaps them into a level's text, where Replace does the work
 * for both With methods by copying the text line by line.
 */
#include "app/sim/commands/LevelFileLines.h"

namespace tessera {

std::string LevelFileLines::LimitLine(int type, int amount) {
    return "LIMIT " + std::to_string(type) + "/" + std::to_string(amount);
}

std::string LevelFileLines::StarsLine(int star1, int star2, int star3) {
    return "STARS " + std::to_string(star1) + "/" + std::to_string(star2) + "/" + std::to_string(star3);
}

std::string LevelFileLines::WithLimit(std::string_view text, int type, int amount) {
    return Replace(text, "LIMIT", LimitLine(type, amount));
}

std::string LevelFileLines::WithStars(std::string_view text, int star1, int star2, int star3) {
    return Replace(text, "STARS", StarsLine(star1, star2, star3));
}

// Only the first matching line is exchanged, and the whole of it goes, including anything after
// the old values. Later lines with the same start are copied as they are.
std::string LevelFileLines::Replace(std::string_view text, std::string_view keyword,
                                    const std::string& line) {
    std::string result;
    bool replaced = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view current = text.substr(at, end - at);
        // The loader tests the start of the line, so "COLOR LIMIT" is no "LIMIT" line.
        if (!replaced && current.starts_with(keyword)) {
            result += line;
            // Keep the file's own line ends.
            if (current.ends_with('\r')) result += '\r';
            replaced = true;
        } else {
            result += current;
        }
        // A line break is written only where the source had one, so a text without a final newline
        // stays that way, and one with it gains no extra empty line.
        if (end < text.size()) result += '\n';
        at = end + 1;
    }
    if (!replaced) {
        // Adding LIMIT 0/30 to "MODE 0\nSIZE 9/9" gives "MODE 0\nLIMIT 0/30\nSIZE 9/9". A text of
        // a single line without a break gets the new line after it.
        const std::size_t firstEnd = result.find('\n');
        if (firstEnd == std::string::npos) {
            result += "\n" + line;
        } else {
            result.insert(firstEnd + 1, line + "\n");
        }
    }
    return result;
}

}  // namespace tessera
