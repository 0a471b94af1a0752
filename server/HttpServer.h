#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/HttpLimits.h"
#include "server/HttpRequest.h"
#include "server/HttpResponse.h"

namespace tessera::cloud {

// The HTTP/1.1 front: event-driven connections on a few I/O threads (Boost.Beast over Asio),
// routes run on a pool of worker threads once a request has been read whole.
class HttpServer {
public:
    using Handler = std::function<void(HttpRequest&, HttpResponse&)>;
    using Logger = std::function<void(const HttpRequest&, const HttpResponse&, double millis)>;

    HttpServer(HttpLimits limits, Handler handler, Logger logger);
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
