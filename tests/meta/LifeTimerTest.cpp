/*
 * Lives that come back with time are tested here, both while the app runs and after it was away. A
 * counter label becoming active compares the stored exit date with the clock, takes the difference
 * off the timer and may grant lives; after that, frames count the timer down. The timer and the
 * exit date are static fields of InitScript, so ActivateCounter sets them before the label's first
 * frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "meta/settings/InitScript.h"
#include "meta/settings/LIFESAddCounter.h"
#include "tests/meta/EconomyFixture.h"

namespace tessera {
namespace {

constexpr float kInterval = 960.0f;  // 0 h + 15 min + 60 s

// What a label finds when it becomes active: lives, the timer, and the exit moment as a
// distance back in time (negative: the clock has since been set back) or as stored text.
struct CatchUpCase {
    const char* name;
    int life;
    float timer;
    long long secondsAgo;
    const char* exitText;  // used instead of secondsAgo when set
    int lifeAfter;
    float timerAfter;
    const char* shown;
};

// Time away beyond the missing lives times 960 seconds fills them all; otherwise, outlasting the
// timer gives one life and a fresh interval. With 3 lives the refill takes 2 * 960 = 1920 seconds,
// so 1920 gives one life and 3000 fills up. With 1 life it takes 3840, so 3000 still gives just
// one. A shorter absence is subtracted: 300 - 200 = 100, or 960 - 200 = 760 from a stopped timer.
// The offset date 13:00:45+01:00 is 12:00:45 UTC, 200 seconds before the fixture's start.
TEST(LifeTimer, CatchUpCreditsTheTimeSinceExitAtMostOneLifeShortOfAFullRefill) {
    for (const CatchUpCase& test : {
             CatchUpCase{"within the interval", 3, 300.0f, 200, nullptr, 3, 100.0f, "01:40"},
             CatchUpCase{"stopped timer restarts at the interval", 3, 0.0f, 200, nullptr, 3, 760.0f, "12:40"},
             CatchUpCase{"past the interval: one life", 3, 300.0f, 1500, nullptr, 4, kInterval, "16:00"},
             CatchUpCase{"several intervals: still one life", 1, 300.0f, 3000, nullptr, 2, kInterval,
                         "16:00"},
             CatchUpCase{"exactly the refill time is not a refill", 3, 300.0f, 1920, nullptr, 4, kInterval,
                         "16:00"},
             CatchUpCase{"beyond the refill time: full", 3, 300.0f, 3000, nullptr, 5, 0.0f, "   Full"},
             CatchUpCase{"clock set back: no time passed", 3, 300.0f, -3600, nullptr, 3, 300.0f, "05:00"},
             CatchUpCase{"clock set back far: no time passed", 3, 300.0f, -86400 * 365, nullptr, 3, 300.0f,
                         "05:00"},
             CatchUpCase{"absent date", 3, 300.0f, 0, "", 3, 300.0f, "05:00"},
             CatchUpCase{"minimum date counts as absent", 3, 300.0f, 0, "0001-01-01T00:00:00Z", 3, 300.0f,
                         "05:00"},
             CatchUpCase{"unparsable date counts as absent", 3, 300.0f, 0, "yesterday", 3, 300.0f, "05:00"},
             CatchUpCase{"older text form with an offset", 3, 300.0f, 0, "2026-12-23 13:00:45+01:00", 3,
                         100.0f, "01:40"},
         }) {
        EconomyFixture game;
        game.Begin();
        // The exit text wins whenever its pointer is set, even if the text is empty; that is how
        // the absent date case gets through.
        const LIFESAddCounter& counter = game.ActivateCounter(
            test.life, test.timer, test.exitText ? test.exitText : game.SecondsAgo(test.secondsAgo));

        EXPECT_EQ(game.user().life, test.lifeAfter) << test.name;
        EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, test.timerAfter) << test.name;
        EXPECT_EQ(EconomyFixture::Shown(counter), test.shown) << test.name;
        EXPECT_EQ(counter.startTimer, test.lifeAfter < 5) << test.name;
    }
}

TEST(LifeTimer, AnUnreadableOrMissingExitDateRestartsTheCountFromNow) {
    // The last entry has the right form but names a day that February does not have, so checking
    // the form alone would not reject it.
    for (const char* stored : {"", "yesterday", "2026-02-30T10:00:00Z"}) {
        EconomyFixture game;
        game.Begin();
        game.ActivateCounter(3, 300.0f, stored);

        EXPECT_EQ(InitScript::DateOfExit.get(), game.SecondsAgo(0)) << stored;
        const bool named = !game.Lines(LogLevel::Error).empty() &&
                           game.Lines(LogLevel::Error).front().find("\"DateOfExit\"") != std::string::npos;
        // An empty date is the normal state of a new player and logs no error naming it; text that
        // cannot be read must log one that names the key.
        EXPECT_EQ(named, *stored != '\0') << stored;
    }
}

// Three steps of half a second leave 1.5 of the 3 seconds, shown as 00:01 because fractions are
// cut off. The fourth step leaves 1.0, and the life is granted there, with the timer set back to
// the full interval.
TEST(LifeTimer, CountsDownFrameByFrameAndGrantsALifeOneSecondEarly) {
    EconomyFixture game;
    game.Begin();
    const LIFESAddCounter& counter = game.ActivateCounter(4, 3.0f, game.SecondsAgo(0));

    game.world.RunFor(1.5f, 0.5f);
    EXPECT_EQ(game.user().life, 4);
    EXPECT_EQ(EconomyFixture::Shown(counter), "00:01");

    game.world.Step(0.5f);
    EXPECT_EQ(game.user().life, 5);
    EXPECT_EQ(EconomyFixture::Shown(counter), "   Full");
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, kInterval);
}

// With 5 lives the 200 seconds away are not taken off, so the timer keeps its 300.
TEST(LifeTimer, FullLivesStopTheCatchUp) {
    EconomyFixture game;
    game.Begin();
    const LIFESAddCounter& counter = game.ActivateCounter(5, 300.0f, game.SecondsAgo(200));

    EXPECT_FALSE(counter.startTimer);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 300.0f);
    EXPECT_EQ(EconomyFixture::Shown(counter), "   Full");
}

TEST(LifeTimer, HourLongIntervalsShowHours) {
    EconomyFixture game;
    // Set before the label is activated, because the counter works out its interval from it: 3600
    // + 900 + 60 = 4560 seconds. The timer of 3725 seconds reads as 1 hour, 2 minutes and 5
    // seconds.
    game.Begin().TotalTimeForRestLifeHours = 1.0f;
    const LIFESAddCounter& counter = game.ActivateCounter(2, 3725.0f, game.SecondsAgo(0));

    EXPECT_FLOAT_EQ(counter.TotalTimeForRestLife, 3600.0f + 15 * 60.0f + 60.0f);
    EXPECT_EQ(EconomyFixture::Shown(counter), "01:02:05");
}

// Pausing stamps the exit date, and coming back only clears startTimer; the next frame does the
// catch-up. That frame has no length, so the whole drop from 300 to 100 comes from the clock.
TEST(LifeTimer, TimeInTheBackgroundIsCreditedOnComingBack) {
    EconomyFixture game;
    game.Begin();
    const LIFESAddCounter& counter = game.ActivateCounter(3, 300.0f, game.SecondsAgo(0));

    ApplicationLifecycle::OnPause.Raise(true);
    EXPECT_EQ(InitScript::DateOfExit.get(), game.SecondsAgo(0));
    game.clock.Advance(std::chrono::seconds{200});
    ApplicationLifecycle::OnPause.Raise(false);
    EXPECT_FALSE(counter.startTimer);
    game.Frame();

    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 100.0f);
    EXPECT_EQ(EconomyFixture::Shown(counter), "01:40");
}

TEST(LifeTimer, SurvivesAQuitAndCatchesUpAtTheNextStart) {
    MemorySettingsStore settings;
    {
        // The inner block ends the first run before the second begins, while the settings declared
        // outside it live on and carry the data across.
        EconomyFixture firstRun(&settings);
        firstRun.Begin();
        firstRun.user().life = 3;
        InitScript::RestLifeTimer = 300.0f;
        ApplicationLifecycle::OnQuit.Raise();
    }

    // A new world starts with no timer and no exit moment, as a new process does.
    EconomyFixture nextRun(&settings, EconomyFixture::kStart + std::chrono::seconds{1500});
    nextRun.Begin();
    EXPECT_EQ(nextRun.user().life, 3);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 300.0f);
    // Passes on the timer and date that Begin has just loaded, so the result rests on what the
    // quit stored. The 1500 seconds away exceed the 300 left but not the 1920 for a full refill:
    // one life is added and the timer restarts at 16:00.
    const LIFESAddCounter& counter =
        nextRun.ActivateCounter(3, InitScript::RestLifeTimer, InitScript::DateOfExit);

    EXPECT_EQ(nextRun.user().life, 4);
    EXPECT_EQ(EconomyFixture::Shown(counter), "16:00");
}

}  // namespace
}  // namespace tessera
