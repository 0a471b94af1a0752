/*
 * Resolves an argument in a fixed order: an existing folder, then any existing path, then a bare
 * level number looked up in the levels folder. The same file name rule decides what counts as a
 * number and which files of a folder are levels. Failures come back as a fault text with no files.
 */
#include "app/sim/commands/LevelFileFinder.h"

#include <algorithm>
#include <system_error>

namespace tessera {

namespace {

// Nine digits reach at most 999999999, which fits a 32-bit int, so std::stoi below cannot overflow
// and throw.
constexpr std::size_t kMaxLevelDigits = 9;

}  // namespace

LevelFileFinder::Found LevelFileFinder::Find(std::string_view argument) const {
    const std::filesystem::path path(argument);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        std::vector<std::filesystem::path> files = LevelFilesIn(path);
        if (files.empty()) {
            return {{}, "no level files in the folder"};
        }
        return {std::move(files), {}};
    }
    if (std::filesystem::exists(path, error)) {
        return {{path}, {}};
    }
    const std::optional<int> level = LevelNumberOf(path);
    // Only a bare name is looked up: "other/7" that does not exist is a fault, not level 7 of the
    // levels folder.
    if (level && !path.has_parent_path()) {
        const std::string name = std::to_string(*level);
        for (const std::filesystem::path& candidate :
             {levelsFolder_ / name, levelsFolder_ / (name + ".txt")}) {
            if (std::filesystem::is_regular_file(candidate, error)) {
                return {{candidate}, {}};
            }
        }
        return {{}, "no level " + name + " in " + levelsFolder_.string()};
    }
    return {{}, "no such file or folder"};
}

std::optional<int> LevelFileFinder::LevelNumberOf(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    if (name.ends_with(".txt")) {
        name.resize(name.size() - 4);
    }
    const bool digitsOnly =
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Levels are numbered from 1 and their files carry no leading zeros.
    if (name.empty() || name.size() > kMaxLevelDigits || !digitsOnly || name.front() == '0') {
        return std::nullopt;
    }
    return std::stoi(name);
}

std::vector<std::filesystem::path> LevelFileFinder::LevelFilesIn(const std::filesystem::path& folder) {
    std::vector<std::pair<int, std::filesystem::path>> numbered;
    std::error_code error;
    // A folder that cannot be opened gives an empty range here, which Find reports as having no
    // level files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<int> level = LevelNumberOf(entry.path());
        if (level && entry.is_regular_file(error)) {
            numbered.emplace_back(*level, entry.path());
        }
    }
    // Sorting on the number puts 2 before 10; "7" and "7.txt" are both kept, in path order.
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> files;
    for (auto& [level, file] : numbered) {
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace tessera
