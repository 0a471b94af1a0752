#include "platform/services/SettingsTable.h"

#include <sqlite3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace tessera {
namespace {

// The names kept in the "type" column, in the order of StoredSetting's alternatives.
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};

// A writer that is still busy with the file (another copy of the game) gets this long to finish.
constexpr int kBusyTimeoutMs = 2000;

// The journal is a rollback journal with synchronous=FULL: a crash in the middle of a
// commit leaves a hot journal that SQLite rolls back on the next open, and the file stays
// single at rest.
SqliteDatabase OpenChecked(const std::filesystem::path& file) {
    SqliteDatabase database(file);
    sqlite3_busy_timeout(database.handle(), kBusyTimeoutMs);
    database.Execute("PRAGMA journal_mode=DELETE");
    database.Execute("PRAGMA synchronous=FULL");
    if (const std::string verdict = database.QueryText("PRAGMA quick_check"); verdict != "ok") {
        throw std::runtime_error("failed its integrity check: " + verdict);
    }
    database.Execute(
        "CREATE TABLE IF NOT EXISTS settings ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
        " value NOT NULL)");
    return database;
}

}  // namespace

SettingsTable::SettingsTable(const std::filesystem::path& file)
    : database_(OpenChecked(file)),
      select_(database_.handle(), "SELECT type, value FROM settings WHERE key = ?1"),
      upsert_(database_.handle(),
              "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
              " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"),
      delete_(database_.handle(), "DELETE FROM settings WHERE key = ?1"),
      begin_(database_.handle(), "BEGIN IMMEDIATE"),
      commit_(database_.handle(), "COMMIT") {}

std::optional<StoredSetting> SettingsTable::Find(std::string_view key) {
    if (!select_.Restart().Bind(1, key).Step()) {
        return std::nullopt;
    }
    const std::string type = select_.ColumnText(0);
    const int storage = select_.ColumnType(1);
    std::optional<StoredSetting> found;
    if (type == "int" && storage == SQLITE_INTEGER) {
        found = select_.ColumnInteger(1);
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        found = select_.ColumnReal(1);
    } else if (type == "string" && storage == SQLITE_TEXT) {
        found = select_.ColumnText(1);
    }
    select_.Restart();
    if (!found) {
        throw std::runtime_error("its stored value does not match its type \"" + type + "\"");
    }
    return found;
}

void SettingsTable::Put(std::string_view key, const StoredSetting& value) {
    BeginWriting();
    upsert_.Restart().Bind(1, key).Bind(2, kTypeNames[value.index()]);
    std::visit([this](const auto& held) { upsert_.Bind(3, held); }, value);
    upsert_.Step();
}

void SettingsTable::Erase(std::string_view key) {
    BeginWriting();
    delete_.Restart().Bind(1, key).Step();
}

void SettingsTable::Commit() {
    if (database_.InTransaction()) {
        commit_.Restart().Step();
    }
}

void SettingsTable::BeginWriting() {
    if (!database_.InTransaction()) {
        begin_.Restart().Step();
    }
}

}  // namespace tessera
