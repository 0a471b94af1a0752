#pragma once

#include <string>

namespace tessera::cloud::test {

// A TCP connection to the service that sends exactly the bytes given, for requests no HTTP
// client library would send: trickled headers, duplicated fields, bodies left out.
class RawConnection {
public:
    // `from` is the loopback address to connect from, so tests can play several clients.
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection(RawConnection&& other) noexcept;
    ~RawConnection();

    bool connected() const { return fd_ >= 0; }
    bool send(const std::string& bytes);
    // Everything until the service closes the connection or `seconds` pass without a byte.
    std::string readUntilClosed(int seconds = 10);
    // True when the service has closed (or reset) the connection within `seconds`.
    bool closedWithin(int seconds);

private:
    int fd_ = -1;
};

}  // namespace tessera::cloud::test
