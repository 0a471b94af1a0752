#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ILog.h"
#include "platform/ISettingsStore.h"
#include "platform/services/SettingsTable.h"

namespace tessera {

// The player's settings in an SQLite file. Writes are visible at once and gather in one
// transaction that Flush commits, so a crash loses at most the writes since the last
// flush and never leaves a half-written file; the destructor flushes.
//
// A file that cannot be opened, is not a database or fails its integrity check is logged
// as an error, moved aside to "<file>.corrupt-<timestamp>" and replaced by a fresh store.
// When not even a fresh file can be made, or another program holds the file, the store
// keeps this run's settings in memory only, and says so in the log.
class SqliteSettingsStore : public ISettingsStore {
public:
    // The file "settings.db" in the data folder; throws when that folder cannot be made.
    explicit SqliteSettingsStore(ILog& log);
    SqliteSettingsStore(ILog& log, std::filesystem::path file);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;
    // Counts this store's own writes and deletes: the file is this run's alone, as another
    // program holding it sends the store to memory.
    std::uint64_t changeCount() const override { return changeCount_; }

    // False when this run's settings live in memory only.
    bool persistent() const { return persistent_; }

private:
    void Open();
    void ReplaceDamaged(const std::string& fault);
    // Logs the report as an error and goes on with a store in memory.
    void KeepInMemory(const std::string& report);
    std::string Describe() const;
    std::optional<StoredSetting> Read(std::string_view key) const;
    // The key's number when it is stored as a Stored and fits a Wanted.
    template <typename Wanted, typename Stored>
    std::optional<Wanted> ReadNumber(std::string_view key) const;
    void Write(std::string_view key, const StoredSetting& value);
    void ReportMalformed(std::string_view key, std::string_view fault) const;
    void ReportFailure(std::string_view action, std::string_view key, std::string_view fault) const;

    ILog& log_;
    std::filesystem::path file_;
    std::unique_ptr<SettingsTable> table_;
    bool persistent_ = true;
    std::uint64_t changeCount_ = 0;
};

}  // namespace tessera
