#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tessera::cloud {

// argon2id cost. The default is OWASP's minimum for argon2id (19 MiB, 2 passes); the command
// line refuses anything below every one of OWASP's settings of equal strength, only tests
// build a cheaper one in-process.
struct HashCost {
    std::size_t memoryKiB = 19 * 1024;
    std::uint64_t passes = 2;

    // OWASP's argon2id settings, each as strong as the others (memory traded for passes).
    static constexpr std::array<std::pair<std::size_t, std::uint64_t>, 5> kEqualMinimums = {{
        {46 * 1024, 1},
        {19 * 1024, 2},
        {12 * 1024, 3},
        {9 * 1024, 4},
        {7 * 1024, 5},
    }};

    bool meetsMinimum() const {
        for (const auto& [memory, minPasses] : kEqualMinimums)
            if (memoryKiB >= memory && passes >= minPasses) return true;
        return false;
    }
    // Weaker than `wanted` in memory or in passes: worth hashing again at `wanted`.
    bool below(const HashCost& wanted) const {
        return memoryKiB < wanted.memoryKiB || passes < wanted.passes;
    }
    // The cost written in an encoded argon2id hash ("$argon2id$v=19$m=19456,t=2,p=1$...").
    static std::optional<HashCost> ofEncoded(const std::string& encoded);
};

}  // namespace tessera::cloud
