/*
 * Creates a randomly named schema on the server that serverUrl() reads from the environment, and
 * builds a connection URL that selects it. The destructor drops it with everything inside. The
 * constructor throws when no server is configured, so a test that wants to skip asks serverUrl()
 * first.
 */
#include "tests/server/PgSchema.h"

#include <cstdlib>
#include <stdexcept>

#include "server/PgConnection.h"
#include "server/Secrets.h"

namespace tessera::cloud::test {

std::optional<std::string> PgSchema::serverUrl() {
    const char* url = std::getenv("TESSERA_TEST_PG");
    if (!url || !*url) return std::nullopt;
    return std::string(url);
}

PgSchema::PgSchema() {
    auto server = serverUrl();
    if (!server) throw std::runtime_error("TESSERA_TEST_PG is not set");
    // The t_ prefix makes the name start with a letter, as an unquoted PostgreSQL identifier must;
    // a hex digest may start with a digit.
    name_ = "t_" + Secrets::sha256Hex(Secrets::token("")).substr(0, 16);
    PgConnection(*server, std::chrono::seconds(10)).run("CREATE SCHEMA " + name_, {});
    // %3D is an escaped '=', so the server receives -csearch_path=t_... as a start-up option. A
    // URL that already has a query gets '&' in place of '?'.
    url_ =
        *server + (server->find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + name_;
}

// An exception leaving a destructor would end the test program, so a failed drop is swallowed
// here.
PgSchema::~PgSchema() {
    try {
        PgConnection(*serverUrl(), std::chrono::seconds(10)).run("DROP SCHEMA " + name_ + " CASCADE", {});
    } catch (const std::exception&) {
        // A schema left behind costs the throw-away test cluster nothing.
    }
}

}  // namespace tessera::cloud::test
