/*
 * Takes one client connection through a cycle: wait for first bytes, read and check the header,
 * read the body, run the handler, write the answer, then wait again or close. phase_ records the
 * step, which decides what a stop request may cut off. Every callback holds a shared_ptr to the
 * connection, so it lives until the last one is gone. Long requests run on a worker, which posts
 * the rest of the writing back to the stream's executor. Requests that break a rule go through
 * refuse, which answers, drains some input and closes.
 */
#include "server/HttpConnection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <sstream>

#include "server/HttpReply.h"

namespace tessera::cloud {

namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

constexpr std::size_t kFirstRead = 4096;
// After a refusal: each read of the unread rest may wait this long, and there are this many at
// most (4 KiB each: a refused 64 KiB body and its headers, several times over).
constexpr std::chrono::milliseconds kLingerQuiet{100};
constexpr int kMaxLingerReads = 64;

bool plainNumber(const std::string& text) {
    // Eighteen digits always fit in 64 bits, and a sign, a blank or a list such as "5, 5" is
    // refused.
    return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
}

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

HttpConnection::HttpConnection(boost::asio::ip::tcp::socket socket, std::string address, Shared& shared)
    : stream_(std::move(socket)),
      address_(std::move(address)),
      shared_(shared),
      buffer_(shared.limits.maxHeaderBytes + shared.limits.maxBodyBytes + kFirstRead) {}

// The address must have been admitted before the connection was built. Its place is freed only
// here, after the last callback has let go, not when the socket closes.
HttpConnection::~HttpConnection() { shared_.connections.release(address_); }

void HttpConnection::start() {
    boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] {
        beast::error_code ignored;
        self->stream_.socket().non_blocking(true, ignored);  // a worker's write never waits
        self->awaitRequest();
    });
}

void HttpConnection::stopGracefully() {
    boost::asio::post(stream_.get_executor(), [self = shared_from_this()] {
        self->stopping_ = true;
        // In these phases no answer is under way. In the others stopping_ is looked at once the
        // answer is written.
        if (self->phase_ == Phase::Waiting || self->phase_ == Phase::Reading) self->close();
    });
}

// Unlike stopGracefully, this also cuts off an answer that the executor is still writing.
void HttpConnection::closeNow() {
    boost::asio::post(stream_.get_executor(), [self = shared_from_this()] {
        // A worker may be writing the answer to a request in hand: it closes once done.
        if (self->phase_ == Phase::Handling)
            self->stopping_ = true;
        else
            self->close();
    });
}

void HttpConnection::close() {
    // Closing the stream makes pending operations call back with an error, and those callbacks may
    // call close again.
    if (phase_ == Phase::Closed) return;
    phase_ = Phase::Closed;
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    stream_.close();
}

void HttpConnection::awaitRequest() {
    if (stopping_) return close();
    phase_ = Phase::Waiting;
    // Bytes left over from the last read already belong to the next request. Waiting on the socket
    // for them could last until the idle timeout.
    if (buffer_.size() > 0) return readHeader();
    buffer_.shrink_to_fit();  // an idle connection keeps no buffer it no longer needs
    stream_.expires_after(shared_.limits.idleTimeout);
    // A plain read comes before the parser so that the idle timeout covers the wait, and the
    // header's deadline starts only once the client has sent something.
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                if (error) return self->close();
                                self->buffer_.commit(bytes);
                                self->readHeader();
                            });
}

void HttpConnection::readHeader() {
    phase_ = Phase::Reading;
    firstByte_ = std::chrono::steady_clock::now();
    // A parser handles a single message, so each request gets a new one with its limits set again.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_.limits.maxHeaderBytes));
    parser_->body_limit(shared_.limits.maxBodyBytes);
    // A fixed point in time, not a wait renewed by each read: a client sending one byte now and
    // then cannot stretch it.
    stream_.expires_at(firstByte_ + shared_.limits.headerTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHeader(error); });
}

void HttpConnection::onHeader(beast::error_code error) {
    if (error == http::error::header_limit)
        return refuse(ApiError(431, "headers_too_large",
                               "the request's headers are larger than " +
                                   std::to_string(shared_.limits.maxHeaderBytes) + " bytes"));
    if (error == http::error::body_limit) return refuse(bodyTooLarge());
    if (error == http::error::bad_content_length)
        return refuse(ApiError(400, "invalid_content_length", "Content-Length must be one plain number"));
    // The client has gone or was too slow, so the connection closes without an answer.
    if (error == beast::error::timeout || error == http::error::end_of_stream ||
        error == boost::asio::error::operation_aborted || error == boost::asio::error::eof ||
        error == boost::asio::error::connection_reset)
        return close();
    if (error) return refuse(ApiError(400, "bad_request", "the request could not be read"));
    // Checked before the body is read, so a request with a bad header is refused without receiving
    // the body first.
    if (auto fault = headerFault()) return refuse(*fault);
    if (parser_->is_done()) return dispatch();
    // Such a client holds its body back until it is told to go on. The callback captures the
    // response because the write uses it until it ends.
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
        auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        stream_.expires_after(shared_.limits.writeTimeout);
        return http::async_write(stream_, *going,
                                 [self = shared_from_this(), going](beast::error_code e, std::size_t) {
                                     if (e) return self->close();
                                     self->readBody();
                                 });
    }
    readBody();
}

std::optional<ApiError> HttpConnection::headerFault() const {
    const auto& header = parser_->get();
    // Any Transfer-Encoding is refused, so a body's length is always declared before it is read.
    if (header.count(http::field::transfer_encoding) > 0)
        return ApiError(411, "length_required", "send the body with a Content-Length, not chunked");
    auto lengths = header.equal_range(http::field::content_length);
    // Two fields are refused even when they agree.
    if (std::distance(lengths.first, lengths.second) > 1 ||
        (lengths.first != lengths.second && !plainNumber(std::string(lengths.first->value()))))
        return ApiError(400, "invalid_content_length", "Content-Length must be one plain number");
    auto encoding = header[http::field::content_encoding];
    if (!encoding.empty() && !beast::iequals(encoding, "identity"))
        return ApiError(415, "unsupported_encoding", "send the body uncompressed, without Content-Encoding");
    if (parser_->content_length() && *parser_->content_length() > shared_.limits.maxBodyBytes)
        return bodyTooLarge();
    return std::nullopt;
}

ApiError HttpConnection::bodyTooLarge() const {
    return ApiError(
        413, "payload_too_large",
        "the request body is larger than " + std::to_string(shared_.limits.maxBodyBytes) + " bytes");
}

void HttpConnection::readBody() {
    // Counted from the first byte, header included: with a requestTimeout of 30 s and a header
    // that took 4 s, the body has 26 s left.
    stream_.expires_at(firstByte_ + shared_.limits.requestTimeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onBody(error); });
}

void HttpConnection::onBody(beast::error_code error) {
    if (error == http::error::body_limit) return refuse(bodyTooLarge());
    if (error) return close();
    dispatch();
}

HttpRequest HttpConnection::requestFromHeader() const {
    HttpRequest request;
    // After a failed read the parser may hold only part of the header, and the log then shows what
    // was understood.
    if (!parser_) return request;
    const auto& header = parser_->get();
    request.method = std::string(header.method_string());
    request.target = std::string(header.target());
    for (const auto& field : header)
        request.headers.add(std::string(field.name_string()), std::string(field.value()));
    request.remoteAddr = address_;
    request.splitTarget();
    return request;
}

void HttpConnection::dispatch() {
    phase_ = Phase::Handling;
    // The deadline set for reading must not run on while the handler works; the next read or write
    // sets its own.
    stream_.expires_never();
    auto request = std::make_shared<HttpRequest>(requestFromHeader());
    // Moved, not copied, which is possible because the parser is not read for the body again.
    request->body = std::move(parser_->get().body());
    clientKeepsAlive_ = parser_->get().keep_alive();
    // Short requests are answered on this thread, which saves handing them to a worker and back.
    if (!shared_.runsLong(*request)) {
        bool close = false;
        auto wire = answer(*request, close);
        // Drops what the socket took: of 1000 bytes with 600 sent, the last 400 are left for
        // finishWrite.
        wire->erase(0, sendWithoutWaiting(*wire));
        return finishWrite(wire, close);
    }
    auto self = shared_from_this();
    shared_.workers.post([self, request] {
        bool close = false;
        auto wire = self->answer(*request, close);
        // Nothing else touches the socket while its request is in hand, so the answer goes out
        // from here, as far as the socket takes it at once; the I/O thread sends what is left and
        // reads the next request. The client is answered without waiting for that thread.
        wire->erase(0, self->sendWithoutWaiting(*wire));
        boost::asio::post(self->stream_.get_executor(),
                          [self, wire, close] { self->finishWrite(wire, close); });
    });
}

std::shared_ptr<std::string> HttpConnection::answer(HttpRequest& request, bool& close) {
    auto started = std::chrono::steady_clock::now();
    HttpResponse answer;
    try {
        shared_.handler(request, answer);
    } catch (const std::exception&) {
        // The handler may have filled in part of an answer before it threw, and none of that
        // should reach the client.
        answer = HttpResponse{};
        HttpReply::error(answer, ApiError(500, "internal", "the service failed to handle the request"));
    }
    shared_.logger(request, answer, millisSince(started));
    // Settled before serialising, because the answer's headers tell the client whether the
    // connection stays open.
    close = stopping_ || !clientKeepsAlive_;
    return std::make_shared<std::string>(serialised(request, std::move(answer), close));
}

std::size_t HttpConnection::sendWithoutWaiting(const std::string& wire) {
    std::size_t sent = 0;
    beast::error_code error;
    // A full socket buffer shows up as an error and ends the loop, as does a real failure. The
    // unsent rest then goes to async_write, which waits or reports the failure.
    while (sent < wire.size() && !error)
        sent +=
            stream_.socket().write_some(boost::asio::buffer(wire.data() + sent, wire.size() - sent), error);
    return sent;
}

std::string HttpConnection::serialised(const HttpRequest& request, HttpResponse answer, bool close) {
    Response response(static_cast<http::status>(answer.status), 11);
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.keep_alive(!close);
    if (request.method == "HEAD") {
        // A HEAD answer states the length the body would have but carries none.
        response.content_length(answer.body.size());
    } else {
        response.body() = std::move(answer.body);
        response.prepare_payload();
    }
    std::ostringstream out;
    out << response;
    return std::move(out).str();
}

void HttpConnection::refuse(const ApiError& error) {
    HttpRequest request = requestFromHeader();
    HttpResponse answer;
    HttpReply::error(answer, error);
    shared_.logger(request, answer, 0);
    // Closed after: what is left of the request would be taken for the next one.
    lingerOnClose_ = true;
    finishWrite(std::make_shared<std::string>(serialised(request, std::move(answer), true)), true);
}

void HttpConnection::linger() {
    // Closing with the rest of the request unread would reset the connection, and the client
    // could lose the answer before reading it: the rest is read and dropped for a moment first.
    phase_ = Phase::Reading;
    beast::error_code ignored;
    // Only the sending side is shut, so the client sees the end of the answer while its remaining
    // bytes can still be read.
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    // Dropped before each read, so draining does not fill the buffer.
    buffer_.clear();
    stream_.expires_after(kLingerQuiet);
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error || self->stopping_ || ++self->lingerReads_ > kMaxLingerReads)
                                    return self->close();
                                self->linger();
                            });
}

void HttpConnection::finishWrite(std::shared_ptr<std::string> rest, bool close) {
    if (phase_ == Phase::Closed) return;
    // A stop may have been requested after the answer was serialised, so it is checked again here.
    close = close || stopping_;
    if (rest->empty()) return onWritten({}, close);
    phase_ = Phase::Writing;
    stream_.expires_after(shared_.limits.writeTimeout);
    boost::asio::async_write(stream_, boost::asio::buffer(*rest),
                             [self = shared_from_this(), rest, close](beast::error_code error, std::size_t) {
                                 self->onWritten(error, close);
                             });
}

void HttpConnection::onWritten(beast::error_code error, bool close) {
    parser_.reset();
    // Tested before close, because refuse passes close as true and would otherwise skip the
    // draining.
    if (!error && lingerOnClose_) return linger();
    if (error || close) return this->close();
    awaitRequest();
}

}  // namespace tessera::cloud
