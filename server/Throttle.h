#pragma once

#include <cstdint>
#include <string>

#include "server/Clock.h"
#include "server/RateRule.h"
#include "server/Storage.h"

namespace tessera::cloud {

// Fixed-window counters kept in the database. Both calls return the seconds until the
// window closes when the rule is exceeded, else 0.
class Throttle {
public:
    Throttle(Storage& storage, const Clock& clock);

    std::int64_t count(const std::string& key, const RateRule& rule);  // counts, then checks
    std::int64_t check(const std::string& key, const RateRule& rule);  // checks, counts nothing

private:
    std::int64_t waitFor(const AttemptWindow& window, std::int64_t allowed, const RateRule& rule) const;

    Storage& storage_;
    const Clock& clock_;
};

}  // namespace tessera::cloud
