#pragma once

#include <string>

#include "server/HashCost.h"

namespace tessera::cloud {

// libsodium's argon2id, encoded-string form ($argon2id$v=19$m=...,t=...,p=1$salt$digest).
class Argon2 {
public:
    static std::string hash(const HashCost& cost, const std::string& password);  // "" when out of memory
    static bool verify(const std::string& encoded, const std::string& password);
    // A well-formed hash at this cost that no password matches; verifying against it costs
    // a full hash. Made from random bytes, so it costs nothing to make.
    static std::string unmatchable(const HashCost& cost);
};

}  // namespace tessera::cloud
