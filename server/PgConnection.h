/*
 * Declares a PostgreSQL connection that owns its libpq handle and remembers the statements
 * prepared on it.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "server/SqlConnection.h"

// Declared here so that includers do not need libpq-fe.h.
struct pg_conn;

namespace tessera::cloud {

class PgConnection final : public SqlConnection {
public:
    explicit PgConnection(const std::string& url);
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection() override;

    SqlResult run(const std::string& sql, const std::vector<SqlParam>& params) override;
    bool broken() const override;

private:
    const std::string& statementName(const std::string& sql, int paramCount);

    pg_conn* connection_ = nullptr;
    // SQL text to statement name; prepared statements belong to one session.
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace tessera::cloud
