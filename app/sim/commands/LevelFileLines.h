#pragma once

#include <string>
#include <string_view>

namespace tessera {

// Rewrites the keyword lines of a level file's text that a designer tunes, leaving every
// other line as it stands, in its place.
class LevelFileLines {
public:
    // "LIMIT type/amount".
    static std::string WithLimit(std::string_view text, int type, int amount);
    // "STARS s1/s2/s3".
    static std::string WithStars(std::string_view text, int star1, int star2, int star3);

    static std::string LimitLine(int type, int amount);
    static std::string StarsLine(int star1, int star2, int star3);

private:
    // The text with the first line that starts with `keyword` replaced by `line`, or with
    // `line` added after the first line when there is none.
    static std::string Replace(std::string_view text, std::string_view keyword, const std::string& line);
};

}  // namespace tessera
