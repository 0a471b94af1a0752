#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/HashCost.h"

namespace tessera::cloud {

// Single-threaded helper processes that run argon2id. libsodium maps and unmaps each hash's
// memory; threads of one process doing that at once queue on the kernel's address-space
// lock and flush each other's TLBs, so on many cores hashing in threads reaches a fraction
// of what separate processes do. Start the pool before any thread exists: it forks.
class HashWorkerPool {
public:
    static std::unique_ptr<HashWorkerPool> start(std::size_t workers);
    HashWorkerPool(const HashWorkerPool&) = delete;
    HashWorkerPool& operator=(const HashWorkerPool&) = delete;
    ~HashWorkerPool();

    std::string hash(const HashCost& cost, const std::string& password);
    bool verify(const std::string& encoded, const std::string& password);

private:
    explicit HashWorkerPool(std::vector<int> sockets);
    std::string call(const std::string& request);  // waits for a free worker

    std::vector<int> idle_;
    std::size_t total_;
    std::mutex mutex_;
    std::condition_variable freed_;
};

}  // namespace tessera::cloud
