/*
 * Runs SQL over one libpq connection through its non-blocking calls, so that waiting happens in
 * poll() under a deadline. The constructor drives the handshake to its end or throws. After that,
 * a statement is prepared on first use, sent by name, and its answer collected by awaitResult,
 * which serves both steps. A timeout marks the connection as broken for good, since a late answer
 * could otherwise be taken for that of the next statement.
 */
#include "server/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <memory>

#include "server/StoreError.h"

namespace tessera::cloud {

namespace {

using ResultHandle = std::unique_ptr<PGresult, decltype(&PQclear)>;
using Steady = std::chrono::steady_clock;

std::string lastError(PGconn* connection) {
    // libpq ends its messages with a newline, which is trimmed so the text fits inside an
    // exception message.
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}

bool succeeded(const PGresult* result) {
    auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Waits for the socket until `deadline`; false when the time ran out or the socket failed.
bool waitFor(PGconn* connection, short events, Steady::time_point deadline) {
    // The cast drops fractions, so less than one millisecond left counts as expired. A negative
    // value must not reach poll(), which would then wait without end.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) return false;
    pollfd fd{PQsocket(connection), events, 0};
    return poll(&fd, 1, static_cast<int>(left)) == 1 && (fd.revents & (POLLERR | POLLNVAL)) == 0;
}

}  // namespace

PgConnection::PgConnection(const std::string& url, std::chrono::milliseconds timeout) : timeout_(timeout) {
    // Ours first: settings spelled out in the URL win.
    std::string options = "-c statement_timeout=" + std::to_string(timeout.count());
    std::string userTimeout = std::to_string(timeout.count());
    // The final 1 passed to PQconnectStartParams lets libpq expand dbname as a connection string,
    // and later keys override earlier ones. Moving dbname forward would let the two settings here
    // beat the URL.
    const char* keys[] = {"options", "tcp_user_timeout", "dbname", nullptr};
    const char* values[] = {options.c_str(), userTimeout.c_str(), url.c_str(), nullptr};
    connection_ = PQconnectStartParams(keys, values, 1);
    // Polled here rather than left to connect_timeout, which counts whole seconds and at least two.
    auto deadline = Steady::now() + timeout;
    // libpq asks callers to begin as if the last poll had returned WRITING, so the first wait is
    // for a writable socket.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (connection_ && PQstatus(connection_) != CONNECTION_BAD && state != PGRES_POLLING_OK &&
           state != PGRES_POLLING_FAILED) {
        if (!waitFor(connection_, state == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) {
            // A constructor that throws gets no destructor call, so the handle is freed here.
            PQfinish(connection_);
            connection_ = nullptr;
            throw StoreError("cannot connect to PostgreSQL within " + std::to_string(timeout.count()) +
                             " ms");
        }
        state = PQconnectPoll(connection_);
    }
    if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
        std::string message = connection_ ? lastError(connection_) : "out of memory";
        PQfinish(connection_);
        connection_ = nullptr;
        throw StoreError("cannot connect to PostgreSQL: " + message);
    }
    // With this set, sending queues what the socket cannot take instead of blocking, and
    // awaitResult flushes the rest under its deadline.
    PQsetnonblocking(connection_, 1);
    // Notices ("relation already exists, skipping") are not faults; libpq would print them.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() {
    if (connection_) PQfinish(connection_);
}

// An SQL error alone does not count as broken, as libpq still reports CONNECTION_OK after it.
bool PgConnection::broken() const { return abandoned_ || PQstatus(connection_) != CONNECTION_OK; }

void PgConnection::fail(const std::string& what) {
    throw StoreError("PostgreSQL " + what + ": " + lastError(connection_));
}

PGresult* PgConnection::awaitResult(const char* what) {
    auto deadline = Steady::now() + timeout_;
    auto timedOut = [&] {
        abandoned_ = true;
        throw StoreError(std::string("PostgreSQL did not answer ") + what + " within " +
                         std::to_string(timeout_.count()) + " ms");
    };
    // PQflush returns 1 while data is still queued. Input is read as well, because a server
    // blocked on sending to us may stop reading, and neither side would move on.
    for (int flushed; (flushed = PQflush(connection_)) != 0;) {
        if (flushed < 0) fail("failed sending a statement");
        if (!waitFor(connection_, POLLOUT | POLLIN, deadline)) timedOut();
        if (!PQconsumeInput(connection_)) fail("failed");
    }
    PGresult* first = nullptr;
    // libpq accepts the next command only after PQgetResult has returned null, so the loop drains
    // everything and keeps the first result. That result is a raw pointer here, hence the PQclear
    // before each throw.
    for (;;) {
        while (PQisBusy(connection_)) {
            if (!waitFor(connection_, POLLIN, deadline)) {
                if (first) PQclear(first);
                timedOut();
            }
            if (!PQconsumeInput(connection_)) {
                if (first) PQclear(first);
                fail("failed");
            }
        }
        PGresult* next = PQgetResult(connection_);
        if (!next) break;
        if (first)
            PQclear(next);
        else
            first = next;
    }
    if (!first) fail("sent no result");
    return first;
}

SqlResult PgConnection::run(const std::string& sql, const std::vector<SqlParam>& params) {
    // All texts are finished before any pointer is taken, since a growing vector would move short
    // strings and leave c_str() dangling. An integer 42 travels as "42".
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const auto& param : params)
        texts.push_back(std::holds_alternative<std::int64_t>(param)
                            ? std::to_string(std::get<std::int64_t>(param))
                            : std::get<std::string>(param));
    std::vector<const char*> values;
    for (const auto& text : texts) values.push_back(text.c_str());

    int count = static_cast<int>(params.size());
    // Preparing and executing each get a full deadline, so with a timeout of 5000 ms the first run
    // of a statement may take up to about 10 seconds.
    const std::string& name = statementName(sql, count);
    if (!PQsendQueryPrepared(connection_, name.c_str(), count, values.data(), nullptr, nullptr, 0))
        fail("refused a statement");
    ResultHandle result(awaitResult("a statement"), &PQclear);
    if (!succeeded(result.get()))
        throw StoreError("PostgreSQL failed: " + std::string(PQresultErrorMessage(result.get())));

    SqlResult out;
    int rows = PQntuples(result.get());
    int columns = PQnfields(result.get());
    // Values arrive as text, and a NULL column becomes an empty string.
    for (int r = 0; r < rows; ++r) {
        SqlRow row;
        for (int c = 0; c < columns; ++c)
            row.emplace_back(PQgetvalue(result.get(), r, c),
                             static_cast<std::size_t>(PQgetlength(result.get(), r, c)));
        out.rows.push_back(std::move(row));
    }
    const char* changed = PQcmdTuples(result.get());
    // An UPDATE of three rows yields "3", while commands such as BEGIN yield an empty string,
    // which stoll would reject with an exception.
    out.changes = (changed && *changed) ? std::stoll(changed) : 0;
    return out;
}

const std::string& PgConnection::statementName(const std::string& sql, int paramCount) {
    auto found = names_.find(sql);
    if (found != names_.end()) return found->second;
    // Names follow the count of successful preparations: with two stored the next is "s3", and a
    // refused statement leaves that name free. The returned reference survives later insertions
    // because unordered_map does not move its elements.
    std::string name = "s" + std::to_string(names_.size() + 1);
    if (!PQsendPrepare(connection_, name.c_str(), sql.c_str(), paramCount, nullptr))
        fail("refused a statement");
    ResultHandle prepared(awaitResult("preparing a statement"), &PQclear);
    if (!succeeded(prepared.get()))
        throw StoreError("PostgreSQL refused a statement: " +
                         std::string(PQresultErrorMessage(prepared.get())));
    return names_.emplace(sql, std::move(name)).first->second;
}

}  // namespace tessera::cloud
