#pragma once

#include <filesystem>

namespace tessera {

// The folder that holds the player's own files (settings, analytics, credentials).
class DataDirectory {
public:
    // The first of: the given override, $TESSERA_DATA_DIR, $XDG_DATA_HOME/tessera,
    // $HOME/.local/share/tessera (the home folder taken from the user database when HOME
    // is unset). Relative XDG_DATA_HOME values are ignored, as the XDG rules ask. Throws
    // std::runtime_error when no home folder can be found.
    static std::filesystem::path Locate(const std::filesystem::path& override = {});

    // Locate, then create the folder and its missing parents, readable by the user alone
    // (0700). Throws std::filesystem::filesystem_error naming the folder when it cannot.
    static std::filesystem::path Ensure(const std::filesystem::path& override = {});
};

}  // namespace tessera
