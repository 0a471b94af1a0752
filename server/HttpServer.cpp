/*
 * Accepts TCP connections and spreads them over single-threaded I/O loops. The acceptor lives on
 * the first loop: it admits each socket against the connection limits, hands it to a connection
 * bound to the next loop in turn, and then accepts again. A registry of weak pointers lets the
 * stopping thread reach live connections without owning them. Listening starts the threads, and
 * stopping drains connections before it halts loops and workers.
 */
#include "server/HttpServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/ConnectionLimits.h"
#include "server/HttpConnection.h"
#include "server/WorkerPool.h"

namespace tessera::cloud {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {
constexpr int kListenBacklog = 1024;
// Out of file descriptors: accepting again at once would only spin.
constexpr std::chrono::milliseconds kAcceptPause{50};
}  // namespace

struct HttpServer::State {
    // `shared` refers to `workers` and `connections`, and `acceptor` takes the first loop, so
    // these members must be declared in this order. An `ioThreads` of 0 still makes one loop,
    // which `front()` needs.
    State(HttpLimits limits, Handler handler, Logger logger, std::function<bool(const HttpRequest&)> runsLong)
        : connections(limits.maxConnections, limits.maxConnectionsPerAddress, limits.trustedProxies),
          workers(limits.workerThreads),
          shared{limits, workers, connections, std::move(handler), std::move(logger), std::move(runsLong)},
          loops(std::max<std::size_t>(1, limits.ioThreads)),
          acceptor(loops.front().io),
          pause(acceptor.get_executor()) {}

    // One loop per I/O thread, each with connections of its own: no lock is shared between
    // them, and a connection's work never crosses to another I/O thread.
    struct Loop {
        net::io_context io{1};
        // Keeps `run()` from returning while the loop has no connections; the loop therefore ends
        // only through `io.stop()`.
        net::executor_work_guard<net::io_context::executor_type> busy{io.get_executor()};
    };

    void accept() {
        // Plain round robin: with 64 loops, accepts 0 and 64 both go to the first. The counter
        // needs no lock, since after the first call from `listen` it is touched only on the
        // acceptor's loop.
        auto& loop = loops[nextLoop++ % loops.size()];
        acceptor.async_accept(loop.io, [this](boost::system::error_code error, tcp::socket socket) {
            // Closing the acceptor completes the pending accept with an error; returning here ends
            // the chain instead of pausing and retrying.
            if (!acceptor.is_open()) return;
            if (error) {
                pause.expires_after(kAcceptPause);
                pause.async_wait([this](boost::system::error_code) { accept(); });
                return;
            }
            admit(std::move(socket));
            accept();
        });
    }

    void admit(tcp::socket socket) {
        boost::system::error_code error;
        auto peer = socket.remote_endpoint(error);
        // The peer may already be gone, and without its address it cannot be counted.
        if (error) return;
        std::string address = peer.address().to_string();
        if (!connections.admit(address)) return;  // closed as it goes out of scope
        socket.set_option(tcp::no_delay(true), error);
        auto connection = std::make_shared<HttpConnection>(std::move(socket), address, shared);
        {
            std::lock_guard lock(registryMutex);
            // Expired entries are swept only once they can outnumber the live ones: with 100 open,
            // the sweep waits for more than 264 entries. This spares a full scan on each accept.
            if (registry.size() > 2 * connections.open() + 64)
                std::erase_if(registry, [](const auto& weak) { return weak.expired(); });
            registry.push_back(connection);
        }
        connection->start();
    }

    template <class Action>
    void forEachConnection(Action action) {
        // Strong pointers are collected under the lock and used after it is released, so each
        // connection outlives its action and no action runs while the registry is locked.
        std::vector<std::shared_ptr<HttpConnection>> live;
        {
            std::lock_guard lock(registryMutex);
            for (const auto& weak : registry)
                if (auto connection = weak.lock()) live.push_back(std::move(connection));
        }
        for (const auto& connection : live) action(*connection);
    }

    // Declared before the I/O loops: handlers they still hold when destroyed own connections,
    // and those release their place in `connections` as they go.
    ConnectionLimits connections;
    WorkerPool workers;
    HttpConnection::Shared shared;
    std::deque<Loop> loops;
    std::size_t nextLoop = 0;
    tcp::acceptor acceptor;
    net::steady_timer pause;
    std::vector<std::thread> ioThreads;
    std::mutex registryMutex;
    std::vector<std::weak_ptr<HttpConnection>> registry;
    bool stopped = false;
};

HttpServer::HttpServer(HttpLimits limits, Handler handler, Logger logger,
                       std::function<bool(const HttpRequest&)> runsLong)
    : state_(std::make_unique<State>(limits, std::move(handler), std::move(logger), std::move(runsLong))) {}

HttpServer::~HttpServer() { stop(); }

int HttpServer::listen(const std::string& host, int port) {
    auto& s = *state_;
    boost::system::error_code error;
    tcp::resolver resolver(s.loops.front().io);
    auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
    if (error || endpoints.empty())
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 error.message());
    // Only the first resolved address is bound, even when the host name has several.
    tcp::endpoint endpoint = *endpoints.begin();
    s.acceptor.open(endpoint.protocol(), error);
    // Each step runs only if the ones before it succeeded, so `error` still holds the first
    // failure at the check below.
    if (!error) s.acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error) s.acceptor.bind(endpoint, error);
    if (!error) s.acceptor.listen(kListenBacklog, error);
    if (error)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 error.message());
    // Asked of the socket, because port 0 lets the system choose.
    int bound = s.acceptor.local_endpoint().port();
    // Queued before any thread runs, so nothing else touches the acceptor yet.
    s.accept();
    for (auto& loop : s.loops) s.ioThreads.emplace_back([&loop] { loop.io.run(); });
    return bound;
}

void HttpServer::stop(int graceMillis) {
    auto& s = *state_;
    // The destructor stops again after an explicit stop; the second call returns here.
    if (s.stopped) return;
    s.stopped = true;
    // The acceptor and timer belong to the first loop, so they are closed there, not from the
    // calling thread.
    net::post(s.acceptor.get_executor(), [&s] {
        boost::system::error_code ignored;
        s.acceptor.close(ignored);
        s.pause.cancel();
    });
    s.forEachConnection([](HttpConnection& c) { c.stopGracefully(); });
    // The loops must still be running here, as they carry the answers out. Connections left after
    // the grace period are closed at once and get up to 500 ms more to go.
    if (!s.connections.waitUntilNoneOpen(std::chrono::milliseconds(graceMillis))) {
        s.forEachConnection([](HttpConnection& c) { c.closeNow(); });
        s.connections.waitUntilNoneOpen(std::chrono::milliseconds(500));
    }
    for (auto& loop : s.loops) loop.io.stop();
    for (auto& thread : s.ioThreads)
        if (thread.joinable()) thread.join();
    s.workers.stop();
}

std::size_t HttpServer::openConnections() const { return state_->connections.open(); }

}  // namespace tessera::cloud
