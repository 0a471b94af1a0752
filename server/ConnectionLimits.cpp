/*
 * Keeps the count of open connections under one mutex, where every admit that returned true needs
 * one release of the same address later, and the last release lets waitUntilNoneOpen return.
 */
#include "server/ConnectionLimits.h"

#include <algorithm>

namespace tessera::cloud {

ConnectionLimits::ConnectionLimits(std::size_t total, std::size_t perAddress,
                                   std::vector<std::string> proxies)
    : total_(total), perAddress_(perAddress), proxies_(std::move(proxies)) {}

bool ConnectionLimits::admit(const std::string& address) {
    std::lock_guard lock(mutex_);
    auto& mine = byAddress_[address];
    bool proxy = std::find(proxies_.begin(), proxies_.end(), address) != proxies_.end();
    if (open_ >= total_ || (mine >= perAddress_ && !proxy)) {
        // The lookup above created a zero entry for a new address; without this, refused addresses
        // would pile up in the map.
        if (mine == 0) byAddress_.erase(address);
        return false;
    }
    ++mine;
    ++open_;
    return true;
}

void ConnectionLimits::release(const std::string& address) {
    {
        std::lock_guard lock(mutex_);
        auto found = byAddress_.find(address);
        if (found == byAddress_.end()) return;
        if (--found->second == 0) byAddress_.erase(found);
        --open_;
    }
    // Notified after the lock is dropped, so a woken waiter can take the mutex at once.
    closed_.notify_all();
}

std::size_t ConnectionLimits::open() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool ConnectionLimits::waitUntilNoneOpen(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return closed_.wait_for(lock, timeout, [this] { return open_ == 0; });
}

}  // namespace tessera::cloud
