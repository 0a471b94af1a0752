#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/HttpLimits.h"
#include "server/HttpRequest.h"
#include "server/HttpResponse.h"

namespace tessera::cloud {

// The HTTP/1.1 front: event-driven connections (Boost.Beast over Asio) spread over I/O loops of
// one thread each. A route runs once its request has been read whole: on the connection's loop,
// or on a pool of worker threads when it may take long (hashing a password).
class HttpServer {
public:
    using Handler = std::function<void(HttpRequest&, HttpResponse&)>;
    using Logger = std::function<void(const HttpRequest&, const HttpResponse&, double millis)>;

    // `runsLong`: whether a request's route may take long (it then runs on a worker thread).
    HttpServer(HttpLimits limits, Handler handler, Logger logger,
               std::function<bool(const HttpRequest&)> runsLong);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    int listen(const std::string& host, int port);  // port 0: any free one; the port bound
    // Stops taking connections, closes those waiting for a request, lets those whose request is
    // in hand answer it, and returns once all are closed, `graceMillis` at the most.
    void stop(int graceMillis = 4000);
    std::size_t openConnections() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tessera::cloud
