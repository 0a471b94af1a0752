/*
 * Turns a clock time into the wheel's stored tick text and back; a part finer than 100 nanoseconds
 * is lost.
 */
#include "meta/wheel/GemWheelTicks.h"

#include <charconv>
#include <chrono>

namespace tessera {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kKindBits = std::uint64_t{3} << 62;

}  // namespace

std::string GemWheelTicks::Format(IClock::TimePoint moment) {
    const std::int64_t ticks =
        std::chrono::duration_cast<Ticks>(moment.time_since_epoch()).count() + kTicksBeforeUnixEpoch;
    // Setting the sign bit makes the Unix epoch read -8602016068854775808.
    return std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind));
}

std::optional<IClock::TimePoint> GemWheelTicks::Parse(std::string_view text) {
    std::int64_t stored = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, stored);
    // from_chars stops quietly at the first character it can't use, so only the end check rejects
    // "12x".
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    // Both top bits are cleared, so a number with another kind mark, or none, gives the same
    // ticks.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & ~kKindBits);
    return IClock::TimePoint{
        std::chrono::duration_cast<IClock::TimePoint::duration>(Ticks{ticks - kTicksBeforeUnixEpoch})};
}

}  // namespace tessera
