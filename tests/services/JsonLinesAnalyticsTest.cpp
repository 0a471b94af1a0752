/*
 * Checks the analytics file, which gets one JSON object per event, each on its own line, and what
 * happens when that file cannot be written. A clock fixed at one moment makes the time field known
 * in advance, so the whole file can be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/MemoryLog.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

class FixedClock : public IClock {
public:
    explicit FixedClock(TimePoint now) : now_(now) {}
    TimePoint Now() const override { return now_; }

private:
    TimePoint now_;
};

// 2026-12-23 11:48:29.125 UTC.
const IClock::TimePoint kMoment = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                                  std::chrono::hours{11} + std::chrono::minutes{48} +
                                  std::chrono::seconds{29} + std::chrono::milliseconds{125};

TEST(JsonLinesAnalyticsTest, AppendsOneCompactLinePerEvent) {
    testing::TempFolder folder;
    MemoryLog log;
    FixedClock clock(kMoment);
    const auto file = folder / "analytics.jsonl";
    {
        JsonLinesAnalytics first(clock, log, file);
        first.LogEvent("OnWin", {{"OnWin", std::int64_t{3}}});
    }
    // The first writer is gone by now, so finding its line above the later ones proves that a new
    // writer appends and does not truncate.
    JsonLinesAnalytics second(clock, log, file);
    // The params come out in the order given here, not sorted by name. The line break inside note
    // must be written as an escape, or one event would spread over two lines.
    second.LogEvent("OnLose",
                    {{"score", 1.5}, {"note", std::string("say \"hi\"\n")}, {"level", std::int64_t{-2}}});
    second.LogEvent("OnEnterGame", {});

    EXPECT_EQ(
        testing::TempFolder::ReadFile(file),
        R"({"event":"OnWin","time":"2026-12-23T11:48:29.125Z","params":{"OnWin":3}})"
        "\n"
        R"({"event":"OnLose","time":"2026-12-23T11:48:29.125Z","params":{"score":1.5,"note":"say \"hi\"\n","level":-2}})"
        "\n"
        R"({"event":"OnEnterGame","time":"2026-12-23T11:48:29.125Z","params":{}})"
        "\n");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonLinesAnalyticsTest, AFailedWriteIsAWarningAndTheGameGoesOn) {
    testing::TempFolder folder;
    MemoryLog log;
    FixedClock clock(kMoment);
    // The folder "missing" is never created, so the file cannot be opened for writing. The warning
    // has to name both the event and the file.
    JsonLinesAnalytics analytics(clock, log, folder / "missing" / "analytics.jsonl");
    analytics.LogEvent("OnWin", {{"OnWin", std::int64_t{1}}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OnWin"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, (folder / "missing" / "analytics.jsonl").native()));
}

}  // namespace
}  // namespace tessera
