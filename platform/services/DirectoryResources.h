#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/ILog.h"
#include "platform/IResources.h"

namespace tessera {

// Read-only text resources from folders, by path prefix: with "Levels/" mapped to
// data/levels, "Levels/12" reads data/levels/12, or data/levels/12.txt when that is
// missing. A path that could leave its folder ("..", ".", an empty or absolute part, a NUL)
// is refused with a warning and answers no text. A file over the cap of LoadTextUpTo is
// measured, not read.
class DirectoryResources : public IResources {
public:
    DirectoryResources(std::map<std::string, std::filesystem::path> folders, ILog& log);
    std::optional<std::string> LoadText(std::string_view path) override;
    BoundedText LoadTextUpTo(std::string_view path, std::size_t maxBytes) override;

private:
    // The file the path names (its ".txt" twin when only that exists), or nothing.
    std::optional<std::filesystem::path> FileOf(std::string_view path);

    std::map<std::string, std::filesystem::path, std::less<>> folders_;
    ILog& log_;
};

}  // namespace tessera
