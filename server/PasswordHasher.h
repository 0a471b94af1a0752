#pragma once

#include <semaphore>
#include <string>

#include "server/HashCost.h"
#include "server/HashWorkerPool.h"

namespace tessera::cloud {

// argon2id for account passwords, in helper processes when a pool is given (the program
// does), else on the calling thread. Either way at most one hash per core runs at a time:
// more would only queue in the CPU while each holds its memory (19 MiB at the default cost).
class PasswordHasher {
public:
    explicit PasswordHasher(HashCost cost, HashWorkerPool* workers = nullptr);

    std::string hash(const std::string& password);
    bool verify(const std::string& storedHash, const std::string& password);
    // Costs what `verify` costs, for an e-mail without an account, so the answer takes as
    // long as a wrong password does.
    void verifyAgainstDummy(const std::string& password);
    // Made at a lower cost than this hasher's: to be hashed again once the password is known.
    bool weakerThanConfigured(const std::string& storedHash) const;
    bool healthy();

private:
    HashCost cost_;
    HashWorkerPool* workers_;
    std::counting_semaphore<1024> slots_;
    std::string dummyHash_;
};

}  // namespace tessera::cloud
