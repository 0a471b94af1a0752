/*
 * Splits a duration into day, hour, minute and second parts and writes a short text from them, the
 * larger part first.
 */
#include "meta/wheel/GemWheelCountdown.h"

#include <cstdlib>

namespace tessera {

namespace {

std::string Pair(long long first, const char* firstUnit, long long second, const char* secondUnit) {
    return std::to_string(std::llabs(first)) + firstUnit + std::to_string(std::llabs(second)) + secondUnit;
}

}  // namespace

GemWheelCountdown GemWheelCountdown::Of(std::chrono::system_clock::duration left) {
    using std::chrono::duration_cast;
    const auto whole = duration_cast<std::chrono::seconds>(left).count();
    constexpr long long kDay = 86'400;
    constexpr long long kHour = 3'600;
    constexpr long long kMinute = 60;
    // Each remainder drops the larger units before dividing: 3665 s gives 0 days, 1 hour, 1 minute
    // and 5 seconds, shown as "1 h:1 m".
    return {whole / kDay, whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute};
}

std::string GemWheelCountdown::Text() const {
    if (days > 0) return minutes > 0 ? Pair(days, " d:", minutes, " m") : Pair(days, " d:", seconds, " s");
    // Tested from the largest unit down; 90 s has no days or hours and reads "1 m:30 s".
    if (hours > 0) return Pair(hours, " h:", minutes, " m");
    if (minutes > 0) return Pair(minutes, " m:", seconds, " s");
    return std::to_string(std::llabs(seconds)) + " s";
}

}  // namespace tessera
