/*
 * Serves typed settings from a SettingsTable and turns the exceptions it throws into log lines, so
 * a failed get answers its fallback and a failed set leaves the game running. Opening tries the
 * file, then a fresh file once the damaged one is moved aside, then memory, so table_ is set once
 * the constructor returns. Gets go through Read and sets through Write; changes wait in the
 * table's open transaction until Flush commits them.
 */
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
    // Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517,
    // masks to 5, which is SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(ILog& log)
    : SqliteSettingsStore(log, DataDirectory::Ensure() / "settings.db") {}

SqliteSettingsStore::SqliteSettingsStore(ILog& log, std::filesystem::path file)
    : log_(log), file_(std::move(file)) {
    Open();
}

// Flush logs a failed commit instead of letting it out; an exception leaving a destructor would
// end the program.
SqliteSettingsStore::~SqliteSettingsStore() { Flush(); }

void SqliteSettingsStore::Open() {
    std::string fault;
    try {
        table_ = std::make_unique<SettingsTable>(file_);
        return;
    } catch (const SqliteError& error) {
        // A file another copy of the game is writing is sound; it must not be moved.
        if (IsBusy(error.code())) {
            KeepInMemory(Describe() + " is in use by another program (" + error.what() + ")");
            return;
        }
        fault = error.what();
    } catch (const std::exception& error) {
        // A failed integrity check arrives here, since SettingsTable throws a plain runtime_error
        // for it.
        fault = error.what();
    }
    ReplaceDamaged(fault);
}

void SqliteSettingsStore::ReplaceDamaged(const std::string& fault) {
    // The report grows with each step, so a single log line tells the fault, the move and the
    // outcome.
    std::string report = Describe() + " cannot be used (" + fault + ")";
    std::string keptAs;
    try {
        // The store has no clock of the game's; the name only has to be new and tell when.
        if (const auto moved = SqliteFileQuarantine::MoveAside(file_, std::chrono::system_clock::now())) {
            report += "; moved it aside to " + Quoted(moved->native());
            keptAs = moved->filename().native();
        }
    } catch (const std::exception& error) {
        KeepInMemory(report + "; it could not be moved aside (" + error.what() + ")");
        return;
    }
    try {
        // Must be in place before the SetString below, which writes through table_.
        table_ = std::make_unique<SettingsTable>(file_);
        log_.Write(LogLevel::Error, report + "; started a fresh store");
        // The game tells the player once; the fresh store is where it looks.
        if (!keptAs.empty()) {
            SetString(kSaveNoticeKey, keptAs);
            // Committed at once, so the notice survives a crash later in this run.
            Flush();
        }
    } catch (const std::exception& error) {
        KeepInMemory(report + "; no fresh store can be made there either (" + error.what() + ")");
    }
}

void SqliteSettingsStore::KeepInMemory(const std::string& report) {
    log_.Write(LogLevel::Error, report + "; this run's settings will not be kept");
    // The same table code runs on SQLite's in-memory database, so gets and sets work as usual
    // until the store is destroyed.
    table_ = std::make_unique<SettingsTable>(":memory:");
    persistent_ = false;
}

std::string SqliteSettingsStore::Describe() const { return "settings store " + Quoted(file_.native()); }

// The stored type must match exactly: a key written by SetInt reads as absent through GetFloat,
// and no warning is logged for it.
template <typename Wanted, typename Stored>
std::optional<Wanted> SqliteSettingsStore::ReadNumber(std::string_view key) const {
    const auto stored = Read(key);
    const auto* value = stored ? std::get_if<Stored>(&*stored) : nullptr;
    if (value == nullptr) {
        return std::nullopt;
    }
    // Infinities are kept as they were written; only finite values can overflow.
    if (std::isfinite(*value) &&
        (*value < std::numeric_limits<Wanted>::lowest() || *value > std::numeric_limits<Wanted>::max())) {
        // For an int, a stored 2147483648 is one past the maximum and ends here; for a float, 1e39
        // does.
        ReportMalformed(key, "its number is out of range");
        return std::nullopt;
    }
    // A float that SetFloat widened to double narrows back to the same value.
    return static_cast<Wanted>(*value);
}

int SqliteSettingsStore::GetInt(std::string_view key, int fallback) const {
    return ReadNumber<int, std::int64_t>(key).value_or(fallback);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) { Write(key, std::int64_t{value}); }

float SqliteSettingsStore::GetFloat(std::string_view key, float fallback) const {
    return ReadNumber<float, double>(key).value_or(fallback);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    // SQLite would keep NaN as NULL; refusing it keeps the value that was there.
    if (std::isnan(value)) {
        log_.Write(LogLevel::Warning,
                   "settings: key " + Quoted(key) + " not written: NaN is not a value to keep");
        return;
    }
    Write(key, double{value});
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto stored = Read(key);
    const auto* value = stored ? std::get_if<std::string>(&*stored) : nullptr;
    return value != nullptr ? *value : std::string(fallback);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

// Looks at no type, so true does not promise that GetInt will find a number. A row that cannot be
// read counts as absent and is logged.
bool SqliteSettingsStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    // Raised before the attempt, so deleting an absent key, or failing to delete, counts as well.
    ++changeCount_;
    try {
        table_->Erase(key);
    } catch (const std::exception& error) {
        ReportFailure("delete", key, error.what());
    }
}

void SqliteSettingsStore::Flush() {
    try {
        // Does nothing when no transaction is open, so flushing twice in a row is harmless.
        table_->Commit();
    } catch (const std::exception& error) {
        log_.Write(LogLevel::Error, Describe() + " could not be saved (" + std::string(error.what()) + ")");
    }
}

// SqliteError has to be caught first, being a std::exception itself: a failed call is logged as an
// error, a row whose type and value disagree only as a warning. Both answer nothing, which the
// getters turn into their fallback.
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
    // Counts attempts, not differences: writing the value already there raises it too.
    ++changeCount_;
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

void SqliteSettingsStore::ReportFailure(std::string_view action, std::string_view key,
                                        std::string_view fault) const {
    log_.Write(LogLevel::Error, "settings: could not " + std::string(action) + " key " + Quoted(key) +
                                    " of " + Quoted(file_.native()) + ": " + std::string(fault));
}

}  // namespace tessera
