#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "server/DatabaseLimits.h"
#include "server/HashCost.h"
#include "server/HttpLimits.h"
#include "server/RateRule.h"

namespace tessera::cloud {

// Everything the service can be told. The command line fills it; tests build it directly.
struct ServiceConfig {
    std::filesystem::path dataDir;  // holds the SQLite file when `database` is empty
    std::string database;           // "" = SQLite in dataDir; postgres[ql]://... = PostgreSQL
    std::string listenHost = "127.0.0.1";
    int listenPort = 8787;  // 0 = any free port (tests)
    std::vector<std::string> trustedProxies;
    std::filesystem::path webDir;             // the browser game served at /; empty: none
    std::vector<std::string> allowedOrigins;  // answered with CORS on the API

    HashCost hashCost;
    RateRule addressAttempts{20, 60};  // sign-ins and account creations per client address
    RateRule accountFailures{5, 60};   // failed sign-ins per e-mail; a lock-out lasts one window
    RateRule recordWrites{120, 60};    // record PUTs per account

    DatabaseLimits databaseLimits;
    HttpLimits http;  // its worker threads and body cap are the two below
    std::size_t threads = 64;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxJsonDepth = 32;
    std::int64_t accessTokenSeconds = 3600;
    std::int64_t refreshTokenSeconds = 30 * 24 * 3600;
    // How long a just-spent refresh token still answers once, while its successor is unused.
    std::int64_t refreshGraceSeconds = 30;
};

}  // namespace tessera::cloud
