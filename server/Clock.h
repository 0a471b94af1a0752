#pragma once

#include <cstdint>

namespace tessera::cloud {

// Seconds since the Unix epoch. Token expiry and throttling windows read time only through
// this, so tests move a clock instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() const = 0;
};

}  // namespace tessera::cloud
