#pragma once

#include <httplib.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/CloudServer.h"
#include "server/ServiceConfig.h"
#include "tests/server/ManualClock.h"
#include "tests/server/TempDir.h"

namespace tessera::cloud::test {

// The real service on an ephemeral loopback port, in this process, with a manual clock, a
// SQLite file of its own and a cheap argon2id cost.
class TestService {
public:
    static ServiceConfig config(const std::filesystem::path& dataDir);

    explicit TestService(const std::function<void(ServiceConfig&)>& adjust = {}, std::FILE* log = nullptr,
                         HashWorkerPool* hashWorkers = nullptr);

    ManualClock& clock() { return clock_; }
    int port() const { return port_; }
    httplib::Client client() const;
    static httplib::Headers bearer(const std::string& token);

    // Signs up; the 201 body (accountId, idToken, refreshToken, expiresIn).
    nlohmann::json createAccount(const std::string& email, const std::string& password = "correct horse");
    httplib::Result signIn(const std::string& email, const std::string& password);
    httplib::Result putRecord(const nlohmann::json& account, const std::string& body,
                              const httplib::Headers& extra = {});
    static std::string recordPath(const std::string& accountId) { return "/v1/db/users/" + accountId; }

private:
    TempDir dir_;
    ManualClock clock_;
    std::unique_ptr<CloudServer> server_;
    int port_ = 0;
};

}  // namespace tessera::cloud::test
