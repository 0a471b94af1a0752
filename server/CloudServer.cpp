/*
 * Builds the service from one ServiceConfig and routes each request. The constructor wires the
 * parts together and installs the routes; start() then opens the port, and wait() blocks until
 * stop() has finished. handle() sends page requests to the web files, answers CORS preflights
 * itself and passes the rest to the router.
 */
#include "server/CloudServer.h"

#include "server/DatabaseFactory.h"
#include "server/HttpReply.h"

namespace tessera::cloud {

namespace {

constexpr int kStopGraceMillis = 4000;  // and half a second to close what is left: within 5 s

// The service's own paths; everything else is the web page's.
bool isApiPath(const std::string& path) { return path.rfind("/v1/", 0) == 0 || path == "/healthz"; }

// Sign-up and sign-in wait for argon2id (tens of milliseconds, or a queue for a helper): they
// must not hold up the other connections of their I/O loop.
bool hashesAPassword(const HttpRequest& req) {
    // Paths are compared whole, so /v1/sessions/refresh, which hashes no password, is not
    // included.
    return req.method == "POST" && (req.path == "/v1/accounts" || req.path == "/v1/sessions");
}

}  // namespace

// Members are built in the order the class declares them, config_ first. The others must read
// config_, as the parameter has been moved from.
CloudServer::CloudServer(ServiceConfig config, const Clock& clock, std::FILE* logSink,
                         HashWorkerPool* hashWorkers)
    : config_(std::move(config)),
      log_(logSink),
      storage_(DatabaseFactory::open(config_)),
      hasher_(config_.hashCost, hashWorkers),
      throttle_(storage_, clock),
      tokens_(storage_, clock, config_),
      accounts_(storage_, hasher_, tokens_, throttle_, clock, config_, log_),
      records_(storage_, clock, config_.recordWrites),
      addresses_(config_.trustedProxies),
      accountRoutes_(accounts_, tokens_, addresses_, config_, log_),
      recordRoutes_(records_, tokens_, config_, log_),
      healthRoute_(storage_, hasher_),
      cors_(config_.allowedOrigins),
      http_(
          httpLimits(config_), [this](HttpRequest& req, HttpResponse& res) { handle(req, res); },
          [this](const HttpRequest& req, const HttpResponse& res, double millis) {
              log_.request(req.method, req.path, res.status, millis);
          },
          [](const HttpRequest& req) { return hashesAPassword(req); }) {
    if (!config_.webDir.empty()) web_.emplace(config_.webDir);
    accountRoutes_.install(router_);
    recordRoutes_.install(router_);
    healthRoute_.install(router_);
}

// Stopping here, before members are destroyed, ends request handling while the services that
// handlers refer to still exist.
CloudServer::~CloudServer() { stop(); }

HttpLimits CloudServer::httpLimits(const ServiceConfig& config) {
    HttpLimits limits = config.http;
    // One setting feeds both pools: 64 threads means 64 event loops and 64 workers.
    limits.workerThreads = config.threads;
    limits.ioThreads = config.threads;
    limits.maxBodyBytes = config.maxBodyBytes;
    limits.trustedProxies = config.trustedProxies;
    return limits;
}

void CloudServer::handle(HttpRequest& req, HttpResponse& res) {
    // Without a web folder web_ is empty, and page paths fall through to the router and its 404.
    if (!isApiPath(req.path) && web_ && (req.method == "GET" || req.method == "HEAD"))
        return serveFile(req, res);
    const std::string origin = req.header("Origin");
    if (req.method == "OPTIONS" && isApiPath(req.path)) return answerPreflight(origin, res);
    // Set before dispatch, so the headers are in place whichever route answers, or none.
    for (const auto& [name, value] : cors_.answerHeaders(origin)) res.setHeader(name, value);
    if (!router_.dispatch(req, res)) HttpReply::error(res, ApiError(404, "not_found", "no such resource"));
}

void CloudServer::serveFile(const HttpRequest& req, HttpResponse& res) const {
    auto file = web_->get(req.rawPath(), req.header("If-None-Match"));
    res.status = file.status;
    for (const auto& [name, value] : WebFiles::securityHeaders()) res.setHeader(name, value);
    if (!file.etag.empty()) res.setHeader("ETag", file.etag);
    // A client whose copy is still current gets the status and headers without a body.
    if (!file.notModified) res.setContent(std::move(file.body), file.contentType);
}

void CloudServer::answerPreflight(const std::string& origin, HttpResponse& res) const {
    auto headers = cors_.preflightHeaders(origin);
    // No headers from the policy means the origin is not allowed.
    if (headers.empty())
        return HttpReply::error(res, ApiError(403, "origin_not_allowed", "this origin may not call the API"));
    res.status = 204;
    for (const auto& [name, value] : headers) res.setHeader(name, value);
}

int CloudServer::start() { return http_.listen(config_.listenHost, config_.listenPort); }

void CloudServer::wait() {
    std::unique_lock lock(stopMutex_);
    // The predicate covers spurious wake-ups and a stop() that finished before wait() was called.
    stoppedSignal_.wait(lock, [this] { return stopped_; });
}

void CloudServer::stop() {
    http_.stop(kStopGraceMillis);
    {
        // Set only after the HTTP server has stopped, so wait() cannot return early. Holding the
        // mutex keeps the change from slipping between a waiter's test and its sleep, which would
        // lose the wake-up.
        std::lock_guard lock(stopMutex_);
        stopped_ = true;
    }
    stoppedSignal_.notify_all();
}

}  // namespace tessera::cloud
