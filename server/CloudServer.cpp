#include "server/CloudServer.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "server/DatabaseFactory.h"
#include "server/HttpReply.h"

namespace tessera::cloud {

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

constexpr int kListenBacklog = 1024;

// When the request on this worker thread began; the logger reads and clears it.
thread_local std::optional<SteadyTime> requestStart;

// Keeps a path printable on one log line.
std::string printable(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7F) {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Answers before a byte of the body is read when it is announced too large, or not announced
// at all (chunked bodies this HTTP library would gather without a cap).
bool refuseUnreadBody(const httplib::Request& req, httplib::Response& res, std::size_t maxBodyBytes) {
    std::optional<ApiError> refusal;
    if (req.has_header("Transfer-Encoding"))
        refusal.emplace(411, "length_required", "send the body with a Content-Length, not chunked");
    else if (req.get_header_value<std::uint64_t>("Content-Length") > maxBodyBytes)
        refusal.emplace(413, "payload_too_large",
                        "the request body is larger than " + std::to_string(maxBodyBytes) + " bytes");
    if (!refusal) return false;
    HttpReply::errorThenClose(res, *refusal);
    return true;
}

// The service's own paths; everything else is the web page's.
bool isApiPath(const std::string& path) { return path.rfind("/v1/", 0) == 0 || path == "/healthz"; }

}  // namespace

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
      recordRoutes_(records_, tokens_, storage_, config_, log_),
      cors_(config_.allowedOrigins) {
    if (!config_.webDir.empty()) web_.emplace(config_.webDir);
    configureHttp();
}

CloudServer::~CloudServer() {
    stop();
    wait();
}

void CloudServer::configureHttp() {
    std::size_t threads = config_.threads;
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_.set_payload_max_length(config_.maxBodyBytes);
    http_.set_keep_alive_max_count(1000);
    http_.set_tcp_nodelay(true);
    std::size_t maxBody = config_.maxBodyBytes;
    http_.set_pre_routing_handler([this, maxBody](const httplib::Request& req, httplib::Response& res) {
        requestStart = std::chrono::steady_clock::now();
        const std::string origin = req.get_header_value("Origin");
        if (isApiPath(req.path) && req.method == "OPTIONS") {
            answerPreflight(origin, res);
            return httplib::Server::HandlerResponse::Handled;
        }
        if (isApiPath(req.path))
            for (const auto& [name, value] : cors_.answerHeaders(origin)) res.set_header(name, value);
        return refuseUnreadBody(req, res, maxBody) ? httplib::Server::HandlerResponse::Handled
                                                   : httplib::Server::HandlerResponse::Unhandled;
    });
    http_.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            HttpReply::describeLibraryError(res);
            return httplib::Server::HandlerResponse::Handled;
        }));
    http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        double millis = 0;
        if (requestStart) {
            millis =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *requestStart)
                    .count();
            requestStart.reset();
        }
        log_.request(req.method, printable(req.path), res.status, millis);
    });
    accountRoutes_.install(http_);
    recordRoutes_.install(http_);
    if (web_)
        http_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            auto file =
                web_->get(req.target.substr(0, req.target.find('?')), req.get_header_value("If-None-Match"));
            res.status = file.status;
            for (const auto& [name, value] : WebFiles::securityHeaders()) res.set_header(name, value);
            if (!file.etag.empty()) res.set_header("ETag", file.etag);
            if (!file.notModified) res.set_content(std::move(file.body), file.contentType);
        });
}

void CloudServer::answerPreflight(const std::string& origin, httplib::Response& res) const {
    auto headers = cors_.preflightHeaders(origin);
    if (headers.empty()) {
        HttpReply::error(res, ApiError(403, "origin_not_allowed", "this origin may not call the API"));
        return;
    }
    res.status = 204;
    for (const auto& [name, value] : headers) res.set_header(name, value);
}

int CloudServer::start() {
    int port = config_.listenPort;
    if (!http_.bindWithBacklog(config_.listenHost, port, kListenBacklog))
        throw std::runtime_error("cannot listen on " + config_.listenHost + ":" +
                                 std::to_string(config_.listenPort));
    serving_ = std::thread([this] {
        http_.listen_after_bind();
        stopped_ = true;
    });
    // A stop() before the accept loop runs would be lost, and wait() would never return.
    while (!http_.is_running() && !stopped_) std::this_thread::yield();
    return port;
}

void CloudServer::wait() {
    if (serving_.joinable()) serving_.join();
}

void CloudServer::stop() { http_.stop(); }

}  // namespace tessera::cloud
