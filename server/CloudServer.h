#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>

#include "server/AccountRoutes.h"
#include "server/AccountService.h"
#include "server/ClientAddress.h"
#include "server/Clock.h"
#include "server/CorsPolicy.h"
#include "server/HashWorkerPool.h"
#include "server/HealthRoute.h"
#include "server/HttpServer.h"
#include "server/PasswordHasher.h"
#include "server/RecordRoutes.h"
#include "server/RecordService.h"
#include "server/RequestLog.h"
#include "server/Router.h"
#include "server/ServiceConfig.h"
#include "server/Storage.h"
#include "server/Throttle.h"
#include "server/TokenService.h"
#include "server/WebFiles.h"

namespace tessera::cloud {

// The whole service: storage, accounts, tokens, records, the web page and the HTTP front.
// The program and the tests both run it through this class.
class CloudServer {
public:
    // `hashWorkers` may be null: passwords are then hashed on the request threads.
    CloudServer(ServiceConfig config, const Clock& clock, std::FILE* logSink = stderr,
                HashWorkerPool* hashWorkers = nullptr);
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;
    ~CloudServer();

    int start();  // binds and serves in the background; the port it listens on
    void wait();  // until stop() has finished
    // Answers the requests in hand and closes every connection, within 5 s.
    void stop();
    std::size_t openConnections() const { return http_.openConnections(); }

private:
    static HttpLimits httpLimits(const ServiceConfig& config);
    void handle(HttpRequest& req, HttpResponse& res);
    void serveFile(const HttpRequest& req, HttpResponse& res) const;
    void answerPreflight(const std::string& origin, HttpResponse& res) const;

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
    HealthRoute healthRoute_;
    CorsPolicy cors_;
    std::optional<WebFiles> web_;
    Router router_;
    HttpServer http_;
    std::mutex stopMutex_;
    std::condition_variable stoppedSignal_;
    bool stopped_ = false;
};

}  // namespace tessera::cloud
