#include "platform/services/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/services/DataDirectory.h"
#include "platform/services/SqliteError.h"
#include "platform/services/SqliteFileQuarantine.h"

namespace tessera {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(ILog& log) : SqliteSettingsStore(log, DataDirectory::Ensure() / "settings.db") {}

SqliteSettingsStore::SqliteSettingsStore(ILog& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {
    Open();
}

SqliteSettingsStore::~SqliteSettingsStore() { Flush(); }

void SqliteSettingsStore::Open() {
    std::string fault;
    try {
        table_ = std::make_unique<SettingsTable>(file_);
        return;
    } catch (const SqliteError& error) {
        if (IsBusy(error.code())) {
            log_.Write(LogLevel::Error, "settings store " + Quoted(file_.native()) + " is in use by another program (" +
                                            error.what() + "); this run's settings will not be kept");
            OpenInMemory();
            return;
        }
        fault = error.what();
    } catch (const std::exception& error) {
        fault = error.what();
    }

    const std::string problem = "settings store " + Quoted(file_.native()) + " cannot be used (" + fault + ")";
    try {
        // The store has no clock of the game's; the name only has to be new and tell when.
        if (const auto moved = SqliteFileQuarantine::MoveAside(file_, std::chrono::system_clock::now())) {
            log_.Write(LogLevel::Error, problem + "; moved it aside to " + Quoted(moved->native()));
        } else {
            log_.Write(LogLevel::Error, problem);
        }
    } catch (const std::exception& error) {
        log_.Write(LogLevel::Error, problem + "; it could not be moved aside (" + error.what() +
                                        "); this run's settings will not be kept");
        OpenInMemory();
        return;
    }
    try {
        table_ = std::make_unique<SettingsTable>(file_);
        log_.Write(LogLevel::Info, "settings store " + Quoted(file_.native()) + " started afresh");
    } catch (const std::exception& error) {
        log_.Write(LogLevel::Error, "settings store " + Quoted(file_.native()) + " cannot be created (" + error.what() +
                                        "); this run's settings will not be kept");
        OpenInMemory();
    }
}

void SqliteSettingsStore::OpenInMemory() {
    table_ = std::make_unique<SettingsTable>(":memory:");
    persistent_ = false;
}

int SqliteSettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto stored = Read(key);
    const auto* value = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
    if (value == nullptr) {
        return fallback;
    }
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        ReportMalformed(key, "its integer is out of range");
        return fallback;
    }
    return static_cast<int>(*value);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) { Write(key, std::int64_t{value}); }

float SqliteSettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto stored = Read(key);
    const auto* value = stored ? std::get_if<double>(&*stored) : nullptr;
    if (value == nullptr) {
        return fallback;
    }
    if (std::isfinite(*value) && std::abs(*value) > std::numeric_limits<float>::max()) {
        ReportMalformed(key, "its real number is out of range");
        return fallback;
    }
    return static_cast<float>(*value);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    // SQLite would keep NaN as NULL; refusing it keeps the value that was there.
    if (std::isnan(value)) {
        log_.Write(LogLevel::Warning, "settings: key " + Quoted(key) + " not written: NaN is not a value to keep");
        return;
    }
    Write(key, double{value});
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto stored = Read(key);
    const auto* value = stored ? std::get_if<std::string>(&*stored) : nullptr;
    return value != nullptr ? *value : std::string(fallback);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool SqliteSettingsStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    try {
        table_->Erase(key);
    } catch (const std::exception& error) {
        ReportFailure("delete", key, error.what());
    }
}

void SqliteSettingsStore::Flush() {
    try {
        table_->Commit();
    } catch (const std::exception& error) {
        log_.Write(LogLevel::Error, "settings store " + Quoted(file_.native()) + " could not be saved (" + error.what() + ")");
    }
}

std::optional<StoredSetting> SqliteSettingsStore::Read(std::string_view key) const {
    try {
        return table_->Find(key);
    } catch (const SqliteError& error) {
        ReportFailure("read", key, error.what());
    } catch (const std::exception& error) {
        ReportMalformed(key, error.what());
    }
    return std::nullopt;
}

void SqliteSettingsStore::Write(std::string_view key, const StoredSetting& value) {
    try {
        table_->Put(key, value);
    } catch (const std::exception& error) {
        ReportFailure("write", key, error.what());
    }
}

void SqliteSettingsStore::ReportMalformed(std::string_view key, std::string_view fault) const {
    log_.Write(LogLevel::Warning, "settings: key " + Quoted(key) + " of " + Quoted(file_.native()) +
                                      " reads as absent: " + std::string(fault));
}

void SqliteSettingsStore::ReportFailure(std::string_view action, std::string_view key, std::string_view fault) const {
    log_.Write(LogLevel::Error, "settings: could not " + std::string(action) + " key " + Quoted(key) + " of " +
                                    Quoted(file_.native()) + ": " + std::string(fault));
}

}  // namespace tessera
