#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessera::cloud {

// Open connections, in all and per client address, so one client cannot take every socket.
// Trusted proxies carry many clients' connections and count only towards the total.
class ConnectionLimits {
public:
    ConnectionLimits(std::size_t total, std::size_t perAddress, std::vector<std::string> proxies);

    bool admit(const std::string& address);  // false: over a limit; nothing is counted
    void release(const std::string& address);
    std::size_t open() const;
    // Until no connection is open or `timeout` has passed; true when none is.
    bool waitUntilNoneOpen(std::chrono::milliseconds timeout);

private:
    std::size_t total_;
    std::size_t perAddress_;
    std::vector<std::string> proxies_;
    mutable std::mutex mutex_;
    std::condition_variable closed_;
    std::size_t open_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

}  // namespace tessera::cloud
