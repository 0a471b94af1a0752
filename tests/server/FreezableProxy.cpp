#include "tests/server/FreezableProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tessera::cloud::test {

namespace {

constexpr int kPollMillis = 20;

sockaddr_in loopback(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

}  // namespace

FreezableProxy::FreezableProxy(const std::string& host, int port) : host_(host), upstreamPort_(port) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto address = loopback("127.0.0.1", 0);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 64) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the proxy cannot listen");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

FreezableProxy::~FreezableProxy() {
    stopping_ = true;
    acceptor_.join();
    close(listener_);
    std::lock_guard lock(mutex_);
    for (auto& thread : threads_) thread.join();
}

std::string FreezableProxy::through(const std::string& url) const {
    auto at = url.find('@');
    auto start = at == std::string::npos ? url.find("//") + 2 : at + 1;
    auto end = url.find_first_of("/?", start);
    return url.substr(0, start) + "127.0.0.1:" + std::to_string(port_) + url.substr(end);
}

void FreezableProxy::acceptLoop() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (poll(&ready, 1, kPollMillis) != 1) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        threads_.emplace_back([this, client] { relay(client); });
    }
}

void FreezableProxy::relay(int client) {
    int upstream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto address = loopback(host_, upstreamPort_);
    if (connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(upstream);
        close(client);
        return;
    }
    char buffer[16384];
    bool open = true;
    while (open && !stopping_) {
        if (frozen_) {
            poll(nullptr, 0, kPollMillis);
            continue;
        }
        pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        if (poll(ends, 2, kPollMillis) <= 0) continue;
        for (int i = 0; i < 2 && open; ++i) {
            if (!(ends[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = recv(ends[i].fd, buffer, sizeof buffer, 0);
            open = n > 0 && send(ends[1 - i].fd, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n;
        }
    }
    close(upstream);
    close(client);
}

}  // namespace tessera::cloud::test
