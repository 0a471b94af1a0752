/*
 * Turns a clock moment into UTC text: Split separates calendar fields from milliseconds, and
 * Format renders the fields through strftime. Both public forms share that path and keep no state.
 */
#include "platform/services/UtcTimestamp.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace tessera {
namespace {

struct SplitMoment {
    std::tm calendar{};
    int milliseconds = 0;
};

// Floors to whole seconds so that moments before 1970 keep a non-negative millisecond part.
SplitMoment Split(IClock::TimePoint moment) {
    using namespace std::chrono;
    // A moment 250 ms before the epoch floors to second -1 and leaves 750 ms; truncating would
    // give second 0 and -250.
    const auto seconds = floor<std::chrono::seconds>(moment);
    SplitMoment split;
    split.milliseconds = static_cast<int>(duration_cast<milliseconds>(moment - seconds).count());
    const std::time_t whole = system_clock::to_time_t(seconds);
    gmtime_r(&whole, &split.calendar);
    return split;
}

// The result must fit in 63 characters: strftime returns 0 for longer text, which gives an empty
// string here.
std::string Format(const std::tm& calendar, const char* pattern) {
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), pattern, &calendar);
    return std::string(text.data(), length);
}

}  // namespace

std::string UtcTimestamp::Iso8601(IClock::TimePoint moment) {
    const SplitMoment split = Split(moment);
    std::array<char, 8> fraction{};
    std::snprintf(fraction.data(), fraction.size(), ".%03dZ", split.milliseconds);
    return Format(split.calendar, "%Y-%m-%dT%H:%M:%S") + fraction.data();
}

std::string UtcTimestamp::Compact(IClock::TimePoint moment) {
    return Format(Split(moment).calendar, "%Y%m%dT%H%M%SZ");
}

}  // namespace tessera
