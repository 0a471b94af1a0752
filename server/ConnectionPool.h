#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tessera::cloud {

// Hands each worker thread a connection of its own for the length of one call, opening a new
// one only when all are in use, so the pool settles at the number of threads that query at once.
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

    explicit ConnectionPool(Factory factory) : factory_(std::move(factory)) {}

    Lease acquire() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto connection = std::move(idle_.back());
                idle_.pop_back();
                return Lease(*this, std::move(connection));
            }
        }
        return Lease(*this, factory_());
    }

private:
    void giveBack(std::unique_ptr<Connection> connection) {
        if (!connection || connection->broken()) return;  // a dead connection is dropped, not reused
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(connection));
    }

    Factory factory_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace tessera::cloud
