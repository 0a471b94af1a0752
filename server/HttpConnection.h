#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/ApiError.h"
#include "server/ConnectionLimits.h"
#include "server/HttpLimits.h"
#include "server/HttpRequest.h"
#include "server/HttpResponse.h"
#include "server/WorkerPool.h"

namespace tessera::cloud {

// One client connection: reads a request under the limits, runs its route once it is whole
// (on this connection's I/O loop, or on a worker when it may take long), writes the answer, and
// waits for the next on the same connection. While it waits or reads it holds only a socket
// and a small buffer, never a thread.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    using Handler = std::function<void(HttpRequest&, HttpResponse&)>;
    using Logger = std::function<void(const HttpRequest&, const HttpResponse&, double millis)>;

    // What every connection of one server shares; outlives them all.
    struct Shared {
        HttpLimits limits;
        WorkerPool& workers;
        ConnectionLimits& connections;
        Handler handler;
        Logger logger;
        // Requests whose route may take long (password hashing) go to the workers; the rest run
        // on the connection's own I/O thread, which spares two thread wake-ups per request.
        std::function<bool(const HttpRequest&)> runsLong;
    };

    // `address` has been admitted to `shared.connections`; the connection releases it.
    HttpConnection(boost::asio::ip::tcp::socket socket, std::string address, Shared& shared);
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection();

    void start();
    // A connection waiting for or reading a request closes now; one whose request is in
    // hand closes once its answer is out.
    void stopGracefully();
    void closeNow();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    enum class Phase { Waiting, Reading, Handling, Writing, Closed };

    void awaitRequest();
    void readHeader();
    void onHeader(boost::beast::error_code error);
    void readBody();
    void onBody(boost::beast::error_code error);
    void dispatch();
    // The route, its log line and its answer; the answer's bytes, ready to send.
    std::shared_ptr<std::string> answer(HttpRequest& request, bool& close);
    static std::string serialised(const HttpRequest& request, HttpResponse answer, bool close);
    std::size_t sendWithoutWaiting(const std::string& wire);  // the bytes the socket took at once
    void finishWrite(std::shared_ptr<std::string> rest, bool close);
    void refuse(const ApiError& error);
    void onWritten(boost::beast::error_code error, bool close);
    void linger();
    void close();
    HttpRequest requestFromHeader() const;
    std::optional<ApiError> headerFault() const;
    ApiError bodyTooLarge() const;

    boost::beast::tcp_stream stream_;
    std::string address_;
    Shared& shared_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    Phase phase_ = Phase::Waiting;
    std::atomic<bool> stopping_{false};  // read by the worker that writes an answer
    bool clientKeepsAlive_ = true;
    bool lingerOnClose_ = false;
    int lingerReads_ = 0;
    std::chrono::steady_clock::time_point firstByte_;
};

}  // namespace tessera::cloud
