#pragma once

#include <cstdint>
#include <string>

namespace tessera::cloud {

struct TokenPair {
    std::string accountId;
    std::string idToken;
    std::string refreshToken;
    std::int64_t expiresIn = 0;
};

// Who a valid id token speaks for.
struct Caller {
    std::string accountId;
    std::string familyId;
    std::string idToken;
    std::int64_t expiresIn = 0;
};

}  // namespace tessera::cloud
