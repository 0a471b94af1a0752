#pragma once

#include <filesystem>
#include <mutex>

#include "server/ConnectionPool.h"
#include "server/DatabaseLimits.h"
#include "server/SqlDatabase.h"
#include "server/SqliteConnection.h"

namespace tessera::cloud {

// One SQLite file in WAL mode: readers run side by side on their own connections; writers
// take turns on a mutex, so they never meet SQLite's busy back-off inside this process.
class SqliteDatabase final : public SqlDatabase {
public:
    SqliteDatabase(std::filesystem::path file, DatabaseLimits limits);

    SqlResult read(const std::string& sql, const std::vector<SqlParam>& params) override;
    SqlResult write(const std::string& sql, const std::vector<SqlParam>& params) override;
    void transaction(const std::function<void(SqlConnection&)>& work) override;

private:
    std::filesystem::path file_;
    ConnectionPool<SqliteConnection> pool_;
    std::mutex writer_;
};

}  // namespace tessera::cloud
