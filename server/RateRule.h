#pragma once

#include <cstdint>

namespace tessera::cloud {

// At most `limit` events per fixed window of `windowSeconds`.
struct RateRule {
    std::int64_t limit = 0;
    std::int64_t windowSeconds = 60;
};

}  // namespace tessera::cloud
