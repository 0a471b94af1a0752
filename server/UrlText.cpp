/*
 * Decodes percent escapes in one pass, strictly for paths and leniently for other text. Decoded
 * output is not scanned again, so "%252F" becomes "%2F" and not a slash.
 */
#include "server/UrlText.h"

namespace tessera::cloud {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte "%XX" at `at` stands for, or -1.
int escapedByte(const std::string& text, std::size_t at) {
    // Both digits must lie inside the text: "%4" has size 2, so at 0 the test 2 >= 2 rejects it.
    if (at + 2 >= text.size()) return -1;
    int high = hexValue(text[at + 1]);
    int low = hexValue(text[at + 2]);
    // "%2F" gives 2 * 16 + 15 = 47, the slash.
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::optional<std::string> UrlText::decodePath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out += path[i];
            continue;
        }
        int byte = escapedByte(path, i);
        if (byte < 0 || byte == '/' || byte == '\\') return std::nullopt;
        out += static_cast<char>(byte);
        // Skips the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return out;
}

std::string UrlText::decode(const std::string& text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escaped plus stays a plus, since only a literal one can become a space: "a%2Bb+c"
        // gives "a+b c".
        int byte = text[i] == '%' ? escapedByte(text, i) : -1;
        if (byte >= 0) {
            out += static_cast<char>(byte);
            i += 2;
        } else {
            out += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

}  // namespace tessera::cloud
