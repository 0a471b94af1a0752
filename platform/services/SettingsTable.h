#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/services/SqliteDatabase.h"
#include "platform/services/SqliteStatement.h"
#include "platform/services/StoredSetting.h"

namespace tessera {

// The SQLite file behind the settings store: one row per key with its type and value.
// Writes gather in one open transaction until Commit. Every fault throws: opening a file
// that is not a sound settings database throws from the constructor.
class SettingsTable {
public:
    explicit SettingsTable(const std::filesystem::path& file);

    // Absent keys answer nothing; a row whose type and value disagree throws.
    std::optional<StoredSetting> Find(std::string_view key);
    void Put(std::string_view key, const StoredSetting& value);
    void Erase(std::string_view key);
    void Commit();

private:
    void BeginWriting();

    SqliteDatabase database_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement begin_;
    SqliteStatement commit_;
};

}  // namespace tessera
