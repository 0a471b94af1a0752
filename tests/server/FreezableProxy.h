#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessera::cloud::test {

// A loopback TCP relay to another address that can stop passing bytes on, in both directions,
// as a hung server or a network partition would: connections stay open, nothing arrives.
class FreezableProxy {
public:
    FreezableProxy(const std::string& host, int port);
    FreezableProxy(const FreezableProxy&) = delete;
    FreezableProxy& operator=(const FreezableProxy&) = delete;
    ~FreezableProxy();

    int port() const { return port_; }
    void freeze() { frozen_ = true; }
    void thaw() { frozen_ = false; }
    // `url` with its host:port replaced by this proxy's.
    std::string through(const std::string& url) const;

private:
    void acceptLoop();
    void relay(int client);

    std::string host_;
    int upstreamPort_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> frozen_{false};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

}  // namespace tessera::cloud::test
