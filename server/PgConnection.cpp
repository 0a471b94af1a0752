/*
 * Runs SQL on one libpq connection, with parameters and results passed as text. `run` converts the
 * parameters, gets a prepared statement from `statementName`, executes it and copies the rows out.
 * Failures surface as StoreError, and `broken` tells the owner whether the connection is still
 * usable.
 */
#include "server/PgConnection.h"

#include <libpq-fe.h>

#include <memory>

#include "server/StoreError.h"

namespace tessera::cloud {

namespace {

using ResultHandle = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string lastError(PGconn* connection) {
    // libpq ends its messages with a newline, which would spoil the exception text.
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}

// COMMAND_OK is for statements that return no rows, TUPLES_OK for those that do, even if there are
// none.
bool succeeded(const PGresult* result) {
    auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace

PgConnection::PgConnection(const std::string& url) : connection_(PQconnectdb(url.c_str())) {
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The text is copied before PQfinish frees it. The connection must be closed here, because
        // the destructor does not run when a constructor throws.
        std::string message = lastError(connection_);
        PQfinish(connection_);
        connection_ = nullptr;
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // Notices ("relation already exists, skipping") are not faults; libpq would print them.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() {
    if (connection_) PQfinish(connection_);
}

// Reads the state libpq last recorded, without asking the server.
bool PgConnection::broken() const { return PQstatus(connection_) != CONNECTION_OK; }

SqlResult PgConnection::run(const std::string& sql, const std::vector<SqlParam>& params) {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const auto& param : params)
        texts.push_back(std::holds_alternative<std::int64_t>(param)
                            ? std::to_string(std::get<std::int64_t>(param))
                            : std::get<std::string>(param));
    std::vector<const char*> values;
    // Pointers are taken only once texts is complete, since growing it could move the strings;
    // texts must live until the call below returns.
    for (const auto& text : texts) values.push_back(text.c_str());

    int count = static_cast<int>(params.size());
    const std::string& name = statementName(sql, count);
    ResultHandle result(PQexecPrepared(connection_, name.c_str(), count, values.data(), nullptr, nullptr, 0),
                        &PQclear);
    if (!succeeded(result.get())) throw StoreError("PostgreSQL failed: " + lastError(connection_));

    SqlResult out;
    int rows = PQntuples(result.get());
    int columns = PQnfields(result.get());
    for (int r = 0; r < rows; ++r) {
        SqlRow row;
        // The explicit length keeps the value exact. SQL NULL arrives as an empty string, so
        // callers cannot tell the two apart.
        for (int c = 0; c < columns; ++c)
            row.emplace_back(PQgetvalue(result.get(), r, c),
                             static_cast<std::size_t>(PQgetlength(result.get(), r, c)));
        out.rows.push_back(std::move(row));
    }
    const char* changed = PQcmdTuples(result.get());
    // PQcmdTuples gives "3" for an INSERT of three rows and an empty string for commands such as
    // CREATE TABLE, which count as 0.
    out.changes = (changed && *changed) ? std::stoll(changed) : 0;
    return out;
}

// Prepares each SQL text once per connection, as s1, s2 and so on. The name is recorded only after
// the server accepts it, so a refused statement is prepared again next time. References into the
// map stay valid when it grows.
const std::string& PgConnection::statementName(const std::string& sql, int paramCount) {
    auto found = names_.find(sql);
    if (found != names_.end()) return found->second;
    std::string name = "s" + std::to_string(names_.size() + 1);
    ResultHandle prepared(PQprepare(connection_, name.c_str(), sql.c_str(), paramCount, nullptr), &PQclear);
    if (!succeeded(prepared.get()))
        throw StoreError("PostgreSQL refused a statement: " + lastError(connection_));
    return names_.emplace(sql, std::move(name)).first->second;
}

}  // namespace tessera::cloud
