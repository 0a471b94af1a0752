/*
 * Couples one owned SQLite handle with the statements compiled on it and offers both through the
 * SqlConnection interface.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "server/SqlConnection.h"

// Forward declarations keep sqlite3.h out of the files that include this one.
struct sqlite3;
struct sqlite3_stmt;

namespace tessera::cloud {

class SqliteConnection final : public SqlConnection {
public:
    SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);
    // A copy would finalize the statements and close the handle twice.
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection() override;

    SqlResult run(const std::string& sql, const std::vector<SqlParam>& params) override;
    bool broken() const override { return false; }

private:
    sqlite3_stmt* prepared(const std::string& sql);
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
    // Keyed by the SQL as the caller wrote it, before its placeholders are rewritten.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace tessera::cloud
