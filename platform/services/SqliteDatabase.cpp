/*
 * Owns one SQLite connection and runs one-off SQL through short-lived statements, which are
 * finalized before the call returns, even when a step throws.
 */
#include "platform/services/SqliteDatabase.h"

#include <sqlite3.h>

#include <string>

#include "platform/services/SqliteError.h"
#include "platform/services/SqliteStatement.h"

namespace tessera {

void SqliteDatabase::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand out a handle even when opening fails; owning it first gets it closed when
    // the constructor throws.
    handle_.reset(opened);
    if (result != SQLITE_OK) {
        throw SqliteError(result, opened != nullptr ? sqlite3_errmsg(opened) : sqlite3_errstr(result));
    }
    // From here on failed calls report extended codes, whose low byte is the primary code.
    sqlite3_extended_result_codes(opened, 1);
}

void SqliteDatabase::Execute(std::string_view sql) {
    SqliteStatement statement(handle(), sql);
    while (statement.Step()) {
    }
}

std::string SqliteDatabase::QueryText(std::string_view sql) {
    SqliteStatement statement(handle(), sql);
    return statement.Step() ? statement.ColumnText(0) : std::string();
}

// SQLite turns autocommit off from BEGIN until the commit or rollback.
bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(handle()) == 0; }

}  // namespace tessera
