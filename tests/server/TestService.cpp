/*
 * Starts a CloudServer inside the test process and talks to it over real HTTP on loopback. The
 * constructor takes the default settings, lets the test adjust them, then starts the server and
 * keeps the port it got; the request helpers each open a new client on that port. The server reads
 * the manual clock, so time passes only when a test advances it.
 */
#include "tests/server/TestService.h"

#include <stdexcept>

namespace tessera::cloud::test {

ServiceConfig TestService::config(const std::filesystem::path& dataDir) {
    ServiceConfig config;
    config.dataDir = dataDir;
    // Port 0 lets the system pick a free one, so services can run side by side; start() returns
    // the real number.
    config.listenPort = 0;
    config.threads = 8;
    config.hashCost = {8, 1};  // libsodium's floor: the suite is about behaviour, not cost
    return config;
}

TestService::TestService(const std::function<void(ServiceConfig&)>& adjust, std::FILE* log,
                         HashWorkerPool* hashWorkers) {
    auto settings = config(dir_.path());
    if (adjust) adjust(settings);
    server_ = std::make_unique<CloudServer>(settings, clock_, log, hashWorkers);
    port_ = server_->start();
}

httplib::Client TestService::client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30, 0);
    return client;
}

httplib::Headers TestService::bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

nlohmann::json TestService::createAccount(const std::string& email, const std::string& password) {
    nlohmann::json body = {{"email", email}, {"password", password}};
    auto res = client().Post("/v1/accounts", body.dump(), "application/json");
    // Throwing stops a test at its setup instead of letting it go on without an account.
    if (!res || res->status != 201)
        throw std::runtime_error("account creation failed: " + (res ? res->body : "no answer"));
    return nlohmann::json::parse(res->body);
}

httplib::Result TestService::signIn(const std::string& email, const std::string& password) {
    nlohmann::json body = {{"email", email}, {"password", password}};
    return client().Post("/v1/sessions", body.dump(), "application/json");
}

httplib::Result TestService::putRecord(const nlohmann::json& account, const std::string& body,
                                       const httplib::Headers& extra) {
    auto headers = bearer(account.at("idToken"));
    // Headers are a multimap: extra entries are added beside Authorization and do not replace it.
    headers.insert(extra.begin(), extra.end());
    return client().Put(recordPath(account.at("accountId")), headers, body, "application/json");
}

}  // namespace tessera::cloud::test
