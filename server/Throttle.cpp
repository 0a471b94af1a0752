/*
 * Turns the attempt windows kept by Storage into waiting times in seconds. Counting and checking
 * differ only in the storage call and in the allowance they pass on.
 */
#include "server/Throttle.h"

#include <algorithm>

namespace tessera::cloud {

Throttle::Throttle(Storage& storage, const Clock& clock) : storage_(storage), clock_(clock) {}

std::int64_t Throttle::count(const std::string& key, const RateRule& rule) {
    auto window = storage_.countAttempt(key, clock_.now(), rule.windowSeconds);
    return waitFor(window, rule.limit, rule);
}

std::int64_t Throttle::check(const std::string& key, const RateRule& rule) {
    auto window = storage_.attempts(key, clock_.now(), rule.windowSeconds);
    // With a limit of 5, count lets the fifth attempt through, while check refuses once five are
    // counted.
    return waitFor(window, rule.limit - 1, rule);
}

std::int64_t Throttle::waitFor(const AttemptWindow& window, std::int64_t allowed,
                               const RateRule& rule) const {
    if (window.count <= allowed) return 0;
    // At least 1, because 0 means the request may go ahead.
    return std::max<std::int64_t>(1, window.windowStart + rule.windowSeconds - clock_.now());
}

}  // namespace tessera::cloud
