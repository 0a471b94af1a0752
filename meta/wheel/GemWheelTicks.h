#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IClock.h"

namespace tessera {

// The stored form of the wheel's next spin time under "GemWheel": a signed 64-bit decimal
// integer counting 100-nanosecond ticks since 0001-01-01 00:00 UTC, with bit 63 set to mark
// a local time (so the number is negative). The platform clock has no time zone of its own,
// so local time here is the clock's own time.
class GemWheelTicks {
public:
    static std::string Format(IClock::TimePoint moment);
    // Empty for text that is not a decimal 64-bit integer.
    static std::optional<IClock::TimePoint> Parse(std::string_view text);
};

}  // namespace tessera
