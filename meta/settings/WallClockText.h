#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IClock.h"

namespace tessera {

// The text form of wall-clock moments kept in the settings store ("DateOfExit"): ISO 8601
// in UTC to the second, "2026-12-23T12:04:05Z". UTC, so a moment reads back the same after
// a change of time zone or daylight saving.
class WallClockText {
public:
    static std::string Format(IClock::TimePoint moment);

    // Reads what Format writes, and the looser ISO 8601 forms older builds and other tools
    // write: a space for the "T", fractions of a second (dropped), an offset "+01:00" or
    // "-0530" in place of the "Z", or no zone at all (read as UTC). Empty for anything else,
    // including impossible dates such as February 30.
    static std::optional<std::chrono::sys_seconds> Parse(std::string_view text);
};

}  // namespace tessera
