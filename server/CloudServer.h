#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>

#include "server/AccountRoutes.h"
#include "server/AccountService.h"
#include "server/ClientAddress.h"
#include "server/Clock.h"
#include "server/CorsPolicy.h"
#include "server/HashWorkerPool.h"
#include "server/HttpServer.h"
#include "server/PasswordHasher.h"
#include "server/RecordRoutes.h"
#include "server/RecordService.h"
#include "server/RequestLog.h"
#include "server/ServiceConfig.h"
#include "server/Storage.h"
#include "server/Throttle.h"
#include "server/TokenService.h"
#include "server/WebFiles.h"

namespace tessera::cloud {

// The whole service: storage, accounts, tokens, records and the HTTP front, served from a
// thread pool. The program and the tests both run it through this class.
class CloudServer {
public:
    // `hashWorkers` may be null: passwords are then hashed on the request threads.
    CloudServer(ServiceConfig config, const Clock& clock, std::FILE* logSink = stderr,
                HashWorkerPool* hashWorkers = nullptr);
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;
    ~CloudServer();

    int start();  // binds and serves in the background; the port it listens on
    void wait();  // until stop()
    void stop();

private:
    void configureHttp();
    void answerPreflight(const std::string& origin, httplib::Response& res) const;

    ServiceConfig config_;
    RequestLog log_;
    Storage storage_;
    PasswordHasher hasher_;
    Throttle throttle_;
    TokenService tokens_;
    AccountService accounts_;
    RecordService records_;
    ClientAddress addresses_;
    AccountRoutes accountRoutes_;
    RecordRoutes recordRoutes_;
    CorsPolicy cors_;
    std::optional<WebFiles> web_;
    HttpServer http_;
    std::thread serving_;
    std::atomic<bool> stopped_{false};
};

}  // namespace tessera::cloud
