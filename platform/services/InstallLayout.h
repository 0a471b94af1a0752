#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessera {

// Where the game's own files are, found from the program's place at run time: a program
// installed under a prefix (PREFIX/bin) finds them in PREFIX/share/tessera, one run from a
// build tree inside the checkout finds the checkout's data/. No path is built in.
class InstallLayout {
public:
    // The folder of the running program; the current folder when the system does not say.
    static std::filesystem::path ProgramFolder();
    // The first of, for `from` and each folder above it: FOLDER/share/tessera/`installed`,
    // then FOLDER/`inCheckout`; nullopt when none exists.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& from,
                                                     std::string_view installed, std::string_view inCheckout);
    // The level files: found as above, else "data/levels" under the current folder.
    static std::filesystem::path Levels();
    // The interface font: the one installed with the game, else the system's DejaVu Sans Bold.
    static std::filesystem::path Font();
};

}  // namespace tessera
