/*
 * Executes the shared SQL on one SQLite handle and hands every result back as text. A call to
 * run() takes a compiled statement from a per-connection cache, or compiles it on first use, then
 * binds the parameters, steps to the end and copies out each row. SQLite errors along that path
 * surface as StoreError with the library's own message. The handle is opened without SQLite's
 * internal mutex, so only one thread at a time may use a connection.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>

#include "server/StoreError.h"

namespace tessera::cloud {

namespace {

// SQLite numbers parameters ?1, ?2 ...; the shared SQL uses $1, $2 ...
std::string withSqlitePlaceholders(std::string sql) {
    // Replaces each '$' in the text, even inside a quoted literal, so a value containing one has
    // to travel as a parameter. "$2 - $3" becomes "?2 - ?3".
    std::replace(sql.begin(), sql.end(), '$', '?');
    return sql;
}

// Keeps the statement reusable whatever happens while it runs.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // The result is ignored because a reset only repeats the error of the last step, which
        // run() has already turned into an exception by the time this executes.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open normally still yields a handle, which owns the message: copy the text
        // first, then close.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError("cannot open SQLite database " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    // FULL: an acknowledged write is on disk before the answer leaves, even in WAL mode.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::string message = sqlite3_errmsg(db_);
            // The destructor does not run for a constructor that throws, so the handle is released
            // here.
            sqlite3_close(db_);
            throw StoreError(std::string("SQLite refused ") + pragma + ": " + message);
        }
    }
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

SqlResult SqliteConnection::run(const std::string& sql, const std::vector<SqlParam>& params) {
    sqlite3_stmt* statement = prepared(sql);
    ResetOnExit reset{statement};
    for (std::size_t i = 0; i < params.size(); ++i) {
        int index = static_cast<int>(i) + 1;
        // Parameters count from 1. The explicit length keeps embedded NUL bytes, and
        // SQLITE_TRANSIENT makes SQLite copy the text.
        int rc = std::holds_alternative<std::int64_t>(params[i])
                     ? sqlite3_bind_int64(statement, index, std::get<std::int64_t>(params[i]))
                     : sqlite3_bind_text(statement, index, std::get<std::string>(params[i]).data(),
                                         static_cast<int>(std::get<std::string>(params[i]).size()),
                                         SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) fail("binding a parameter");
    }
    SqlResult result;
    int columns = sqlite3_column_count(statement);
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail("running a statement");
        SqlRow row;
        for (int c = 0; c < columns; ++c) {
            // The text call comes before the length call, so the length is that of the converted
            // text: integer 42 arrives as "42". A NULL column becomes an empty string, and callers
            // cannot tell the two apart.
            const unsigned char* text = sqlite3_column_text(statement, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
        }
        result.rows.push_back(std::move(row));
    }
    // Meaningful after INSERT, UPDATE or DELETE only; a SELECT leaves the count of the previous
    // write in place.
    result.changes = sqlite3_changes(db_);
    return result;
}

// Entries stay until the connection closes, so SQL text should come from a small fixed set, with
// varying values passed as parameters. A statement that fails to compile is not cached.
sqlite3_stmt* SqliteConnection::prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    std::string text = withSqlitePlaceholders(sql);
    if (sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
        fail("preparing a statement");
    statements_.emplace(sql, statement);
    return statement;
}

// Call this straight after the failing SQLite call, since a later call on the same handle can
// replace the message.
void SqliteConnection::fail(const std::string& what) const {
    throw StoreError("SQLite failed " + what + ": " + sqlite3_errmsg(db_));
}

}  // namespace tessera::cloud
