#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tessera {

// A prepared statement kept for reuse. Values go in through bind parameters only, never
// into the SQL text. Errors throw SqliteError.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, std::string_view sql);

    // Clears the previous run and its parameters; call before binding a new run.
    SqliteStatement& Restart();
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    // Advances to the next row; false once the statement has finished.
    bool Step();

    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int ColumnType(int column) const;
    std::int64_t ColumnInteger(int column) const;
    double ColumnReal(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int result) const;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace tessera
