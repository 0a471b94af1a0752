#include "app/sim/commands/CurveFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tessera {

std::optional<CurveFile> CurveFile::Read(const std::filesystem::path& levelsFolder, std::string& fault) {
    CurveFile curve;
    const std::filesystem::path file = levelsFolder / kName;
    std::ifstream stream(file);
    if (!stream) return curve;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::size_t comment = line.find('#');
        std::istringstream words(line.substr(0, comment));
        std::string levelWord;
        std::string kind;
        std::string extra;
        if (!(words >> levelWord)) continue;
        int level = 0;
        const char* end = levelWord.data() + levelWord.size();
        const auto [stop, error] = std::from_chars(levelWord.data(), end, level);
        words >> kind;
        if (error != std::errc{} || stop != end || level < 1 || (kind != "hard" && kind != "normal") ||
            (words >> extra)) {
            fault = file.string() + ":" + std::to_string(number) +
                    ": needs a level number and \"hard\" or \"normal\", not \"" + line + "\"";
            return std::nullopt;
        }
        curve.hard_[level] = kind == "hard";
    }
    return curve;
}

}  // namespace tessera
