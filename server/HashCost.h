#pragma once

#include <cstddef>
#include <cstdint>

namespace tessera::cloud {

// argon2id cost. The default is OWASP's minimum for argon2id (19 MiB, 2 passes); the command
// line refuses anything lower, only tests build a cheaper one in-process.
struct HashCost {
    std::size_t memoryKiB = 19 * 1024;
    std::uint64_t passes = 2;

    static constexpr std::size_t kMinimumMemoryKiB = 19 * 1024;
    static constexpr std::uint64_t kMinimumPasses = 2;

    bool meetsMinimum() const { return memoryKiB >= kMinimumMemoryKiB && passes >= kMinimumPasses; }
};

}  // namespace tessera::cloud
