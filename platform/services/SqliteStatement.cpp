/*
 * Wraps one prepared statement and turns SQLite's result codes into exceptions. A run goes through
 * Restart, Bind for each parameter and Step, after which the columns of the current row can be
 * read; Restart, Bind and Step build on the same handle, and the first two return the statement so
 * that calls can be chained. The connection is only borrowed and must stay open while the
 * statement is in use.
 */
#include "platform/services/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/services/SqliteError.h"

namespace tessera {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
    sqlite3_stmt* prepared = nullptr;
    // The length is passed, so the view needs no terminating zero. The null tail pointer means
    // that only the first statement in the text is compiled and the rest is ignored.
    const int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement_.reset(prepared);
    Check(result);
}

SqliteStatement& SqliteStatement::Restart() {
    // The result of reset repeats the previous run's error, which was reported then.
    sqlite3_reset(statement_.get());
    // A reset alone keeps the old bindings; once cleared, a parameter that is not bound again
    // reads as NULL.
    sqlite3_clear_bindings(statement_.get());
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    // Parameter indexes start at 1, column indexes at 0.
    Check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(statement_.get(), index, value));
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) {
        return true;
    }
    // SQLITE_DONE is not SQLITE_OK, so it must be kept from Check, which would throw on it.
    if (result != SQLITE_DONE) {
        Check(result);
    }
    return false;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::int64_t SqliteStatement::ColumnInteger(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::ColumnReal(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // Ask for the text before its length: the conversion to text may change the length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    const int length = sqlite3_column_bytes(statement_.get(), column);
    // A NULL column gives a null pointer and so an empty string; the explicit length keeps zero
    // bytes inside the text.
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
}

void SqliteStatement::Check(int result) const {
    if (result != SQLITE_OK) {
        // The message belongs to the connection's latest call, so it is read before another call
        // can replace it.
        throw SqliteError(result, sqlite3_errmsg(database_));
    }
}

}  // namespace tessera
