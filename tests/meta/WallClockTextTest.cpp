#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "meta/settings/WallClockText.h"

namespace tessera {
namespace {

using std::chrono::seconds;

constexpr std::chrono::sys_seconds kMoment{seconds{1798027445}};  // 2026-12-23T12:04:05Z

TEST(WallClockText, WritesIsoUtcToTheSecondAndReadsItBack) {
    // The 750 milliseconds are cut off, not rounded: the text ends in 05, not 06, and reads back
    // as the whole second.
    const IClock::TimePoint moment = kMoment + std::chrono::milliseconds{750};
    EXPECT_EQ(WallClockText::Format(moment), "2026-12-23T12:04:05Z");
    EXPECT_EQ(WallClockText::Parse(WallClockText::Format(moment)), kMoment);
    EXPECT_EQ(WallClockText::Format(IClock::TimePoint{}), "1970-01-01T00:00:00Z");
}

TEST(WallClockText, ReadsTheLooserIsoForms) {
    // Fractions are dropped, and offsets are taken out to reach UTC: 13:04:05 less 1 hour and
    // 06:34:05 plus 5:30 are both 12:04:05. A text without a zone counts as UTC.
    for (const char* text :
         {"2026-12-23 12:04:05", "2026-12-23T12:04:05", "2026-12-23T12:04:05.999Z", "2026-12-23T12:04:05,5Z",
          "2026-12-23T13:04:05+01:00", "2026-12-23T06:34:05-0530"}) {
        EXPECT_EQ(WallClockText::Parse(text), kMoment) << text;
    }
    EXPECT_EQ(WallClockText::Parse("0001-01-01T00:00:00Z"),
              std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1});
}

TEST(WallClockText, RefusesEverythingElse) {
    // Besides foreign formats and missing parts, these hold dates and times out of range, such as
    // 30 February or hour 24, and a good text with something left over at its end.
    for (const char* text :
         {"", "yesterday", "12/23/2026 12:04:05", "2026-12-23", "2026-12-23T12:04", "2026-02-30T12:04:05Z",
          "2026-13-01T12:04:05Z", "2026-12-23T24:00:00Z", "2026-12-23T12:60:05Z", "2026-12-23T12:04:05Zjunk",
          "2026-12-23T12:04:05+25:00", "+026-12-23T12:04:05Z", "2026-12-23X12:04:05Z"}) {
        EXPECT_EQ(WallClockText::Parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace tessera
