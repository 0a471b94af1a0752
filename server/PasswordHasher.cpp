/*
 * Hashes and checks passwords while bounding how many hashes run at once. Hashing and checking
 * both wait for a slot, then use the worker pool or run Argon2 on the calling thread. The
 * constructor must prepare the dummy hash before any check for an unknown account.
 */
#include "server/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "server/Argon2.h"
#include "server/HashingUnavailable.h"

namespace tessera::cloud {

namespace {

std::ptrdiff_t hashSlots() {
    // hardware_concurrency may return 0, and a semaphore without slots would block every hash for
    // good.
    return std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency(), 1, 1024);
}

// Releases a hashing slot however the hash ends.
struct SlotGuard {
    std::counting_semaphore<1024>& slots;
    explicit SlotGuard(std::counting_semaphore<1024>& s) : slots(s) { slots.acquire(); }
    ~SlotGuard() { slots.release(); }
};

}  // namespace

PasswordHasher::PasswordHasher(HashCost cost, HashWorkerPool* workers)
    : cost_(cost), workers_(workers), slots_(hashSlots()) {
    // A repeated initialisation returns 1, so only negative values are failures.
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
    dummyHash_ = Argon2::unmatchable(cost_);
}

std::string PasswordHasher::hash(const std::string& password) {
    SlotGuard slot(slots_);
    std::string encoded = workers_ ? workers_->hash(cost_, password) : Argon2::hash(cost_, password);
    if (encoded.empty()) throw HashingUnavailable("argon2id ran out of memory");
    return encoded;
}

bool PasswordHasher::verify(const std::string& storedHash, const std::string& password) {
    SlotGuard slot(slots_);
    return workers_ ? workers_->verify(storedHash, password) : Argon2::verify(storedHash, password);
}

void PasswordHasher::verifyAgainstDummy(const std::string& password) { verify(dummyHash_, password); }

bool PasswordHasher::weakerThanConfigured(const std::string& storedHash) const {
    // A stored hash whose cost cannot be read counts as weaker.
    auto stored = HashCost::ofEncoded(storedHash);
    return !stored || stored->below(cost_);
}

bool PasswordHasher::healthy() { return !workers_ || workers_->healthy(); }

}  // namespace tessera::cloud
