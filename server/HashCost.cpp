/*
 * Reads memory and passes back out of an encoded argon2id hash; unless all four numbers are found
 * in their places the result is nullopt.
 */
#include "server/HashCost.h"

#include <cinttypes>
#include <cstdio>

namespace tessera::cloud {

std::optional<HashCost> HashCost::ofEncoded(const std::string& encoded) {
    HashCost cost;
    unsigned version = 0;
    unsigned lanes = 0;
    if (std::sscanf(encoded.c_str(), "$argon2id$v=%u$m=%zu,t=%" SCNu64 ",p=%u$", &version, &cost.memoryKiB,
                    &cost.passes, &lanes) != 4)
        return std::nullopt;
    return cost;
}

}  // namespace tessera::cloud
