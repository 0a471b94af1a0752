#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

#include "server/SqlConnection.h"

struct pg_conn;
struct pg_result;

namespace tessera::cloud {

// One libpq connection. Connecting and every statement are bounded by `timeout`, on the
// server (statement_timeout) and here (the answer is awaited with a deadline), so a server that
// hangs or a network that drops packets costs a StoreError, and the connection is dropped.
class PgConnection final : public SqlConnection {
public:
    PgConnection(const std::string& url, std::chrono::milliseconds timeout);
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection() override;

    SqlResult run(const std::string& sql, const std::vector<SqlParam>& params) override;
    bool broken() const override;

private:
    const std::string& statementName(const std::string& sql, int paramCount);
    // The result of the statement just sent, awaited until the deadline.
    pg_result* awaitResult(const char* what);
    [[noreturn]] void fail(const std::string& what);

    pg_conn* connection_ = nullptr;
    std::chrono::milliseconds timeout_;
    bool abandoned_ = false;  // a statement timed out here: what the server says next is unknown
    // SQL text to statement name; prepared statements belong to one session.
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace tessera::cloud
