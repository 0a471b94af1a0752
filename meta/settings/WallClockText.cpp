/*
 * Converts between moments and ISO 8601 text in UTC, to the second. Format splits the moment into
 * a calendar day and the time since midnight and prints both. Parse moves one Cursor over the text
 * from left to right through date, time, optional fraction and zone, and checks the ranges once
 * the shape has matched. Text that fails in shape or range gives an empty result.
 */
#include "meta/settings/WallClockText.h"

#include <charconv>
#include <cstdio>

namespace tessera {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Reads the text from left to right; every step either takes what it expects or fails.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // Exactly `count` decimal digits.
    std::optional<int> Digits(std::size_t count) {
        if (text_.size() < count) return std::nullopt;
        int value = 0;
        const char* end = text_.data() + count;
        const auto [stop, error] = std::from_chars(text_.data(), end, value);
        // from_chars stops at the first non-digit, so "1a" leaves `stop` short of `end`. It also
        // accepts a minus, so without the sign test "-5" would pass as two digits.
        if (error != std::errc{} || stop != end || text_.front() == '+' || text_.front() == '-')
            return std::nullopt;
        text_.remove_prefix(count);
        return value;
    }
    bool Take(char expected) {
        if (text_.empty() || text_.front() != expected) return false;
        text_.remove_prefix(1);
        return true;
    }
    bool TakeAnyOf(std::string_view expected) {
        if (text_.empty() || expected.find(text_.front()) == std::string_view::npos) return false;
        text_.remove_prefix(1);
        return true;
    }
    void SkipDigits() {
        while (!text_.empty() && text_.front() >= '0' && text_.front() <= '9') text_.remove_prefix(1);
    }
    bool AtEnd() const { return text_.empty(); }

private:
    std::string_view text_;
};

// "+01:00", "-0530", "Z" or nothing: how far the written clock is ahead of UTC.
std::optional<seconds> ZoneOffset(Cursor& cursor) {
    // No zone at all counts as UTC, the same as "Z".
    if (cursor.AtEnd() || cursor.Take('Z')) return seconds{0};
    const bool ahead = cursor.Take('+');
    if (!ahead && !cursor.Take('-')) return std::nullopt;
    const std::optional<int> offsetHours = cursor.Digits(2);
    // The result is ignored because the colon is optional: "+05:30" and "+0530" read alike.
    cursor.Take(':');
    const std::optional<int> offsetMinutes = cursor.Digits(2);
    if (!offsetHours || !offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59) return std::nullopt;
    const seconds offset = hours{*offsetHours} + minutes{*offsetMinutes};
    // "-0530" gives -(5 * 3600 + 30 * 60) = -19800 seconds.
    return ahead ? offset : -offset;
}

}  // namespace

std::string WallClockText::Format(IClock::TimePoint moment) {
    // floor goes to the earlier day even before 1970, so the time of day is never negative: one
    // second before the epoch is 1969-12-31 with 23:59:59 left over.
    const auto day = std::chrono::floor<days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<seconds>(moment - day)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::chrono::sys_seconds> WallClockText::Parse(std::string_view text) {
    Cursor cursor(text);
    const std::optional<int> year = cursor.Digits(4);
    const bool dateDash = cursor.Take('-');
    const std::optional<int> month = cursor.Digits(2);
    const bool monthDash = cursor.Take('-');
    const std::optional<int> day = cursor.Digits(2);
    const bool separator = cursor.TakeAnyOf("T ");
    const std::optional<int> hour = cursor.Digits(2);
    const bool hourColon = cursor.Take(':');
    const std::optional<int> minute = cursor.Digits(2);
    const bool minuteColon = cursor.Take(':');
    const std::optional<int> second = cursor.Digits(2);
    // The steps above run on after a failure, since a failed one consumes nothing and leaves an
    // empty or false result. This one test must precede every dereference below.
    if (!year || !month || !day || !hour || !minute || !second || !dateDash || !monthDash || !separator ||
        !hourColon || !minuteColon) {
        return std::nullopt;
    }
    if (cursor.TakeAnyOf(".,")) cursor.SkipDigits();
    const std::optional<seconds> offset = ZoneOffset(cursor);
    if (!offset || !cursor.AtEnd()) return std::nullopt;

    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() has to come before sys_days, which would turn 2026-02-30 into March 2 instead of
    // refusing it.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    // The offset says how far the written clock is ahead, so it is subtracted: 13:04:05+01:00
    // becomes 12:04:05 UTC.
    return std::chrono::sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} - *offset;
}

}  // namespace tessera
