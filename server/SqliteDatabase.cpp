/*
 * Gives each operation a pooled connection for its duration, with writes and transactions also
 * holding the writer mutex.
 */
#include "server/SqliteDatabase.h"

#include "server/Schema.h"

namespace tessera::cloud {

SqliteDatabase::SqliteDatabase(std::filesystem::path file, DatabaseLimits limits)
    : file_(std::move(file)),
      pool_([this, limits] { return std::make_unique<SqliteConnection>(file_, limits.timeout); },
            limits.maxConnections, limits.timeout) {
    // Runs at every start, on an existing file too, so the schema statements have to be
    // repeatable.
    transaction([](SqlConnection& connection) {
        for (const char* statement : kSchema) connection.run(statement, {});
    });
}

SqlResult SqliteDatabase::read(const std::string& sql, const std::vector<SqlParam>& params) {
    auto connection = pool_.acquire();
    return connection->run(sql, params);
}

SqlResult SqliteDatabase::write(const std::string& sql, const std::vector<SqlParam>& params) {
    // Locked before acquiring, so a waiting writer does not tie up a connection that readers could
    // use.
    std::lock_guard lock(writer_);
    auto connection = pool_.acquire();
    return connection->run(sql, params);
}

void SqliteDatabase::transaction(const std::function<void(SqlConnection&)>& work) {
    std::lock_guard lock(writer_);
    auto connection = pool_.acquire();
    // IMMEDIATE takes SQLite's write lock at the start, so work that reads first cannot fail later
    // when it upgrades to writing.
    runTransaction(*connection, "BEGIN IMMEDIATE", work);
}

}  // namespace tessera::cloud
