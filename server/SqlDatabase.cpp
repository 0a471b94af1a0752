/*
 * Runs work between a given BEGIN statement and COMMIT on one connection.
 */
#include "server/SqlDatabase.h"

namespace tessera::cloud {

void SqlDatabase::runTransaction(SqlConnection& connection, const char* begin,
                                 const std::function<void(SqlConnection&)>& work) {
    connection.run(begin, {});
    try {
        work(connection);
        connection.run("COMMIT", {});
    } catch (...) {
        // A failed COMMIT lands here too. A broken connection gets no ROLLBACK, so the first error
        // is the one rethrown.
        if (!connection.broken()) connection.run("ROLLBACK", {});
        throw;
    }
}

}  // namespace tessera::cloud
