#pragma once

#include <functional>

#include "server/SqlConnection.h"

namespace tessera::cloud {

// The storage back end: SQLite or PostgreSQL. `read` may run beside other reads; `write`
// and `transaction` are atomic. A failure throws StoreError.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    virtual SqlResult read(const std::string& sql, const std::vector<SqlParam>& params) = 0;
    virtual SqlResult write(const std::string& sql, const std::vector<SqlParam>& params) = 0;
    virtual void transaction(const std::function<void(SqlConnection&)>& work) = 0;

protected:
    // `begin`, the work, COMMIT; ROLLBACK and rethrow when the work throws.
    static void runTransaction(SqlConnection& connection, const char* begin,
                               const std::function<void(SqlConnection&)>& work);
};

}  // namespace tessera::cloud
