#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tessera {

// "curve.txt" beside the level files: which levels are meant to be hard, one "N hard" a
// line ("N normal" may be said too; '#' starts a comment). Levels it does not name are
// normal. The curve check holds each level to the targets of its kind.
class CurveFile {
public:
    static constexpr const char* kName = "curve.txt";

    // The kinds, or nullopt with `fault` naming the file, the line and what is wrong. A
    // folder without the file has only normal levels.
    static std::optional<CurveFile> Read(const std::filesystem::path& levelsFolder, std::string& fault);

    bool IsHard(int level) const { return hard_.contains(level) && hard_.at(level); }

private:
    std::map<int, bool> hard_;
};

}  // namespace tessera
