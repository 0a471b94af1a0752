#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// Finds level files from what a user types: a level number ("7" or "7.txt", looked up in
// the levels folder unless such a path exists where the tool runs), a file, or a folder.
class LevelFileFinder {
public:
    // What one argument names: its level files, or why there are none.
    struct Found {
        std::vector<std::filesystem::path> files;
        std::string fault;
    };

    explicit LevelFileFinder(std::filesystem::path levelsFolder) : levelsFolder_(std::move(levelsFolder)) {}

    Found Find(std::string_view argument) const;

    // The level number a file name stands for ("12" and "12.txt" are level 12).
    static std::optional<int> LevelNumberOf(const std::filesystem::path& file);

    // Every level file of the folder, by level number; other files are not level files.
    static std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder);

private:
    std::filesystem::path levelsFolder_;
};

}  // namespace tessera
