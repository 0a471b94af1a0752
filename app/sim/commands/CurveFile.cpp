/*
 * Reads the kinds of levels line by line into a map keyed by level number. Read matches words
 * against what NameOf returns, so the spelling it accepts is the one that is printed. The first
 * bad line ends the read without a partial result.
 */
#include "app/sim/commands/CurveFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tessera {

const char* CurveFile::NameOf(Kind kind) {
    switch (kind) {
        case Kind::Hard:
            return "hard";
        case Kind::Tutorial:
            return "tutorial";
        default:
            return "normal";
    }
}

std::optional<CurveFile> CurveFile::Read(const std::filesystem::path& levelsFolder, std::string& fault) {
    CurveFile curve;
    const std::filesystem::path file = levelsFolder / kName;
    std::ifstream stream(file);
    if (!stream) return curve;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::size_t comment = line.find('#');
        // Without a '#', comment is npos and substr keeps the whole line. A line left with no
        // words is skipped.
        std::istringstream words(line.substr(0, comment));
        std::string levelWord;
        std::string kind;
        std::string extra;
        if (!(words >> levelWord)) continue;
        int level = 0;
        const char* end = levelWord.data() + levelWord.size();
        const auto [stop, error] = std::from_chars(levelWord.data(), end, level);
        words >> kind;
        std::optional<Kind> named;
        for (const Kind known : {Kind::Normal, Kind::Hard, Kind::Tutorial}) {
            if (kind == NameOf(known)) named = known;
        }
        // from_chars stops at the first character that is no digit, so "12a" parses as 12 and is
        // caught by stop != end. A missing kind matches no name.
        if (error != std::errc{} || stop != end || level < 1 || !named || (words >> extra)) {
            fault = file.string() + ":" + std::to_string(number) +
                    ": needs a level number and \"normal\", \"hard\" or \"tutorial\", not \"" + line + "\"";
            return std::nullopt;
        }
        // A level listed twice takes the kind of its later line.
        curve.kinds_[level] = *named;
    }
    return curve;
}

}  // namespace tessera
