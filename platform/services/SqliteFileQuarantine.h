#pragma once

#include <filesystem>
#include <optional>

#include "platform/IClock.h"

namespace tessera {

// Moves a damaged SQLite file out of the way without losing it: "settings.db" becomes
// "settings.db.corrupt-<UTC timestamp>", and its journal and WAL files move along under
// the matching names, so the copy can still be opened and examined. Never deletes and
// never replaces an existing file.
class SqliteFileQuarantine {
public:
    // The new name of the file, or nothing when there was no file to move. Throws
    // std::filesystem::filesystem_error when the move fails.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          IClock::TimePoint now);
};

}  // namespace tessera
