#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/StoreError.h"

namespace tessera::cloud {

// Hands each worker thread a connection of its own for the length of one call, opening a new
// one only when all are in use and fewer than `maxOpen` are open; past that a caller waits for
// one to come back, `wait` at the most (then StoreError). Several nodes share one database
// server, whose own connection limit is far below their worker threads put together.
template <class Connection>
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<Connection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.giveBack(std::move(connection_)); }
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    ConnectionPool(Factory factory, std::size_t maxOpen, std::chrono::milliseconds wait)
        : factory_(std::move(factory)), maxOpen_(maxOpen), wait_(wait) {}

    Lease acquire() {
        std::unique_lock lock(mutex_);
        if (!freed_.wait_for(lock, wait_, [this] { return !idle_.empty() || open_ < maxOpen_; }))
            throw StoreError("all " + std::to_string(maxOpen_) + " database connections stayed busy for " +
                             std::to_string(wait_.count()) + " ms");
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++open_;
        lock.unlock();
        std::unique_ptr<Connection> connection;
        try {
            connection = factory_();
        } catch (...) {
            giveBack(nullptr);
            throw;
        }
        return Lease(*this, std::move(connection));
    }

private:
    void giveBack(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex_);
            if (!connection || connection->broken())
                --open_;  // a dead connection is dropped, not reused
            else
                idle_.push_back(std::move(connection));
        }
        freed_.notify_one();
    }

    Factory factory_;
    std::size_t maxOpen_;
    std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t open_ = 0;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace tessera::cloud
