#pragma once

#include <optional>
#include <string>

namespace tessera::cloud::test {

// A private schema in the test PostgreSQL named by TESSERA_TEST_PG, so tests running side by
// side never see each other's tables. Dropped on destruction.
class PgSchema {
public:
    static std::optional<std::string> serverUrl();  // nullopt: no test PostgreSQL configured

    PgSchema();
    PgSchema(const PgSchema&) = delete;
    PgSchema& operator=(const PgSchema&) = delete;
    ~PgSchema();
    const std::string& url() const { return url_; }  // connects with this schema first on the path

private:
    std::string name_;
    std::string url_;
};

}  // namespace tessera::cloud::test
