/*
 * Turns a resource path into a file of one mapped folder and reads it. Both loaders go through
 * FileOf, which picks the folder by prefix, checks the rest of the name and only then looks at the
 * disk. A path that leads to no file gives an answer without text.
 */
#include "platform/services/DirectoryResources.h"

#include <limits>
#include <utility>

#include "platform/services/TextFile.h"

namespace tessera {
namespace {

// Only plain names separated by "/" stay inside the folder.
bool IsSafeRelative(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        const std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
        // An empty part comes from a leading, trailing or doubled slash. Joining a folder with
        // "/etc" would drop the folder altogether, so "/etc" fails here on its first part, "".
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

bool IsFile(const std::filesystem::path& file) {
    // With an error code to fill, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

}  // namespace

DirectoryResources::DirectoryResources(std::map<std::string, std::filesystem::path> folders, ILog& log)
    : folders_(folders.begin(), folders.end()), log_(log) {}

std::optional<std::filesystem::path> DirectoryResources::FileOf(std::string_view path) {
    // The longest prefix wins, so "Levels/Extra/" could be mapped apart from "Levels/":
    // of the prefixes of one path, the longer sorts later.
    for (auto entry = folders_.rbegin(); entry != folders_.rend(); ++entry) {
        const auto& [prefix, folder] = *entry;
        if (!path.starts_with(prefix)) {
            continue;
        }
        const std::string_view name = path.substr(prefix.size());
        if (!IsSafeRelative(name)) {
            log_.Write(LogLevel::Warning, "resources: refused the path \"" + std::string(path) +
                                              "\": it must name a file inside its folder");
            return std::nullopt;
        }
        const std::filesystem::path file = folder / name;
        if (IsFile(file)) return file;
        // Appended rather than set as the extension, so "12.5" becomes "12.5.txt" and not
        // "12.txt".
        std::filesystem::path twin(file.native() + ".txt");
        if (IsFile(twin)) return twin;
        // The first prefix that matches decides: a name missing under "Levels/Extra/" is not
        // looked for under "Levels/".
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> DirectoryResources::LoadText(std::string_view path) {
    return LoadTextUpTo(path, std::numeric_limits<std::size_t>::max()).text;
}

BoundedText DirectoryResources::LoadTextUpTo(std::string_view path, std::size_t maxBytes) {
    const std::optional<std::filesystem::path> file = FileOf(path);
    if (!file) return {};
    return ReadTextFile(*file, maxBytes);
}

}  // namespace tessera
