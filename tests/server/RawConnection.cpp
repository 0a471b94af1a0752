/*
 * Wraps one blocking IPv4 socket whose descriptor doubles as its state: -1 means not connected,
 * and send, both reads and the destructor check for it. The constructor reports failure only
 * through that value. Moving takes the descriptor and leaves -1 behind, so it is closed once.
 */
#include "tests/server/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessera::cloud::test {

RawConnection::RawConnection(int port, const std::string& from) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the kernel picks a free one; only the source address is fixed.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
}

RawConnection::RawConnection(RawConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

RawConnection::~RawConnection() {
    if (fd_ >= 0) close(fd_);
}

// MSG_NOSIGNAL turns a write to a closed connection into a false result; otherwise SIGPIPE would
// kill the test program. A partial write counts as failure too.
bool RawConnection::send(const std::string& bytes) {
    return fd_ >= 0 &&
           ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::readUntilClosed(int seconds) {
    std::string answer;
    char buffer[4096];
    for (;;) {
        pollfd ready{fd_, POLLIN, 0};
        // The wait starts afresh with each chunk, so `seconds` limits the silence between bytes,
        // not the whole read.
        if (fd_ < 0 || poll(&ready, 1, seconds * 1000) != 1) break;
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return answer;
}

bool RawConnection::closedWithin(int seconds) {
    char buffer[4096];
    for (;;) {
        pollfd ready{fd_, POLLIN, 0};
        if (fd_ < 0) return true;
        if (poll(&ready, 1, seconds * 1000) != 1) return false;
        // Bytes that arrive first are read and dropped. Zero is an orderly close and a negative
        // result a reset, and both count as closed.
        if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    }
}

}  // namespace tessera::cloud::test
