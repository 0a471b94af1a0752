#include "server/PgDatabase.h"

#include "server/Schema.h"

namespace tessera::cloud {

namespace {
// Nodes starting together would otherwise race on CREATE TABLE IF NOT EXISTS.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7305218)";
}  // namespace

PgDatabase::PgDatabase(std::string url, DatabaseLimits limits)
    : url_(std::move(url)),
      pool_([this, limits] { return std::make_unique<PgConnection>(url_, limits.timeout); },
            limits.maxConnections, limits.timeout) {
    transaction([](SqlConnection& connection) {
        connection.run(kSchemaLock, {});
        for (const char* statement : kSchema) connection.run(statement, {});
    });
}

SqlResult PgDatabase::read(const std::string& sql, const std::vector<SqlParam>& params) {
    auto connection = pool_.acquire();
    return connection->run(sql, params);
}

SqlResult PgDatabase::write(const std::string& sql, const std::vector<SqlParam>& params) {
    return read(sql, params);  // each statement is its own transaction; PostgreSQL orders writers
}

void PgDatabase::transaction(const std::function<void(SqlConnection&)>& work) {
    auto connection = pool_.acquire();
    runTransaction(*connection, "BEGIN", work);
}

}  // namespace tessera::cloud
