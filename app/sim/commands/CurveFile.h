#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tessera {

// "curve.txt" beside the level files: the levels that are not normal, one "N hard" or
// "N tutorial" a line ("N normal" may be said too; '#' starts a comment). Levels it does
// not name are normal. The curve check holds each level to the targets of its kind.
class CurveFile {
public:
    static constexpr const char* kName = "curve.txt";

    // The kinds, or nullopt with `fault` naming the file, the line and what is wrong. A
    // folder without the file has only normal levels.
    static std::optional<CurveFile> Read(const std::filesystem::path& levelsFolder, std::string& fault);

    enum class Kind { Normal, Hard, Tutorial };

    Kind KindOf(int level) const { return kinds_.contains(level) ? kinds_.at(level) : Kind::Normal; }
    static const char* NameOf(Kind kind);

private:
    std::map<int, Kind> kinds_;
};

}  // namespace tessera
