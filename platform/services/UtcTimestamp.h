#pragma once

#include <string>

#include "platform/IClock.h"

namespace tessera {

// Text forms of a wall-clock moment in UTC.
class UtcTimestamp {
public:
    // ISO-8601 with milliseconds, "2026-12-23T11:48:29.125Z".
    static std::string Iso8601(IClock::TimePoint moment);
    // Safe inside a file name, "20261223T114829Z".
    static std::string Compact(IClock::TimePoint moment);
};

}  // namespace tessera
