#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

namespace tessera {

// An open SQLite connection; closes on destruction. Errors throw SqliteError.
class SqliteDatabase {
public:
    // Opens (creating when missing) the file, or a private in-memory database for ":memory:".
    explicit SqliteDatabase(const std::filesystem::path& file);

    // Runs one SQL statement to its end.
    void Execute(std::string_view sql);
    // The first column of the first row of a one-row query such as a PRAGMA.
    std::string QueryText(std::string_view sql);
    bool InTransaction() const;
    sqlite3* handle() const { return handle_.get(); }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    std::unique_ptr<sqlite3, Closer> handle_;
};

}  // namespace tessera
