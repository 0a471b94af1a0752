#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tessera::cloud {

using SqlParam = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<std::string>;

struct SqlResult {
    std::vector<SqlRow> rows;
    std::int64_t changes = 0;  // rows inserted, updated or deleted
};

// One open connection. SQL is written with PostgreSQL's $1, $2 ... placeholders; every value
// is bound, never spliced into the text. Statements are prepared once per connection.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual SqlResult run(const std::string& sql, const std::vector<SqlParam>& params) = 0;
    virtual bool broken() const = 0;
};

}  // namespace tessera::cloud
