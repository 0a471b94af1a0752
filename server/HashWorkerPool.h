#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/HashCost.h"

namespace tessera::cloud {

// Single-threaded helper processes that run argon2id. libsodium maps and unmaps each hash's
// memory; threads of one process doing that at once queue on the kernel's address-space
// lock and flush each other's TLBs, so on many cores hashing in threads reaches a fraction
// of what separate processes do. Start the pool before any thread exists: it forks a spawner,
// a process that stays single-threaded, and every helper is forked from it, the first ones and
// each that replaces a helper that died.
class HashWorkerPool {
public:
    static std::unique_ptr<HashWorkerPool> start(std::size_t workers);
    HashWorkerPool(const HashWorkerPool&) = delete;
    HashWorkerPool& operator=(const HashWorkerPool&) = delete;
    ~HashWorkerPool();

    // Both throw HashingUnavailable when no helper can be had, even after replacing one.
    std::string hash(const HashCost& cost, const std::string& password);
    bool verify(const std::string& encoded, const std::string& password);

    bool healthy();  // at least one helper is there to take work
    std::vector<pid_t> helperProcesses();
    pid_t spawnerProcess() const { return spawnerPid_; }

private:
    struct Helper {
        int socket;
        pid_t pid;
    };

    HashWorkerPool(int spawner, pid_t spawnerPid);
    bool spawn();  // one more helper from the spawner; false when it cannot
    std::string call(const std::string& request);
    std::optional<std::string> callOnce(const Helper& helper, const std::string& request);

    int spawner_;
    pid_t spawnerPid_;
    std::mutex spawnMutex_;
    std::vector<Helper> idle_;
    std::vector<Helper> busy_;
    std::mutex mutex_;
    std::condition_variable freed_;
};

}  // namespace tessera::cloud
