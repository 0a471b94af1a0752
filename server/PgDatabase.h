#pragma once

#include <string>

#include "server/ConnectionPool.h"
#include "server/DatabaseLimits.h"
#include "server/PgConnection.h"
#include "server/SqlDatabase.h"

namespace tessera::cloud {

// PostgreSQL through libpq, a connection per concurrent worker up to the limit. Several service nodes may
// share one database: all coordination happens in it.
class PgDatabase final : public SqlDatabase {
public:
    PgDatabase(std::string url, DatabaseLimits limits);

    SqlResult read(const std::string& sql, const std::vector<SqlParam>& params) override;
    SqlResult write(const std::string& sql, const std::vector<SqlParam>& params) override;
    void transaction(const std::function<void(SqlConnection&)>& work) override;

private:
    std::string url_;
    ConnectionPool<PgConnection> pool_;
};

}  // namespace tessera::cloud
