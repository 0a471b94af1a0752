#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "account/LoginHandler.h"
#include "meta/menus/MenuLookup.h"
#include "meta/wheel/GemWheel.h"
#include "meta/wheel/GemWheelTicks.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The game on the map with the prize wheel's menu open and started.
class Wheel : public ::testing::Test {
protected:
    // Needed before any other helper: it finds the wheel once the menu has run a frame, and names
    // the tick clip so that ticks() can count it.
    void Open() {
        MenuLookup::Open(game.world, "GemWheel");
        game.RunFor(GameFixture::kFrameSeconds);
        const GameObject* menu = MenuLookup::Find(game.world, "GemWheel");
        ASSERT_NE(menu, nullptr);
        wheel_ = menu->GetComponent<GemWheel>();
        ASSERT_NE(wheel_, nullptr);
        wheel_->tickClip = "tick";
    }
    GemWheel& wheel() const { return *wheel_; }
    int gems() const { return LoginHandler::Instance->user.gem; }
    std::string countdown() const { return wheel().spinCdText->text; }
    // A spin of a given number of steps, stepped until the wheel has stopped.
    void SpinFully(int steps) {
        // Ten seconds of game time are meant to cover the longest spin used here. A wheel that is
        // not free ignores the call, and the time just passes.
        wheel().Spin(steps);
        game.RunFor(10.0f);
    }
    long ticks() const { return std::count(game.audio.clips.begin(), game.audio.clips.end(), "tick"); }

    GameFixture game;
    GemWheel* wheel_ = nullptr;
};

// A number of steps from angle 0, with the resting angle in degrees and the gems it must pay.
struct StopCase {
    int steps;
    float finalAngle;
    int gemsWon;
};

class WheelStops : public Wheel, public ::testing::WithParamInterface<StopCase> {};

// From angle 0: 40 steps end on a border (720 degrees) and take one more to segment 0;
// 41 end on segment 0 itself; 42 end on the border at 36 and move on to segment 1.
TEST_P(WheelStops, OnTheSegmentTheStepsReachAndPaysIt) {
    Open();
    // Prizes are compared as a difference, so the tests do not depend on the gems a new player
    // owns.
    const int before = gems();
    SpinFully(GetParam().steps);
    // The angle is kept within one turn: 40 steps and the extra one make 41 * 18 = 738, and 738 -
    // 720 = 18.
    EXPECT_FLOAT_EQ(wheel().gemWheel->transform().localRotation, GetParam().finalAngle);
    EXPECT_EQ(gems() - before, GetParam().gemsWon);
    EXPECT_TRUE(wheel().backButtom->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FromAngleZero, WheelStops,
                         ::testing::Values(StopCase{40, 18.0f, 1}, StopCase{41, 18.0f, 1},
                                           StopCase{42, 54.0f, 2}));

// The wall clock stands still while the wheel turns, so the whole cool-down is left after it.
TEST_F(Wheel, IsFreeAtFirstStartThenCountsDownItsCoolDown) {
    Open();
    EXPECT_TRUE(wheel().avaliable);
    EXPECT_TRUE(wheel().button->interactable);

    SpinFully(40);
    EXPECT_FALSE(wheel().button->interactable);
    // The cool-down is 90 seconds, shown as 1 minute and 30 seconds. After 25 seconds, 65 are
    // left, hence "1 m:5 s".
    EXPECT_EQ(countdown(), "1 m:30 s");

    game.clock.Advance(seconds{25});
    game.RunFor(GameFixture::kFrameSeconds);
    EXPECT_EQ(countdown(), "1 m:5 s");
    EXPECT_FALSE(wheel().avaliable);

    // With 400 milliseconds to go there is no whole second left, and the wheel already counts as
    // free.
    game.clock.Set(wheel().nextSpinTime - milliseconds{400});
    game.RunFor(2 * GameFixture::kFrameSeconds);
    EXPECT_TRUE(wheel().avaliable);
    EXPECT_TRUE(wheel().button->interactable);
    EXPECT_EQ(countdown(), "");
}

TEST_F(Wheel, AClockSetBackWaitsOneCoolDownAtMostNotTheWholeDifference) {
    for (const auto back : {seconds{30}, seconds{86400}, seconds{86400 * 365}}) {
        SCOPED_TRACE(back.count());
        Open();
        game.clock.Advance(seconds{100});  // the last spin's cool-down is over
        game.RunFor(GameFixture::kFrameSeconds);
        SpinFully(40);
        game.clock.Advance(-back);
        game.RunFor(GameFixture::kFrameSeconds);
        EXPECT_EQ(countdown(), "1 m:30 s");

        game.clock.Advance(seconds{91});
        game.RunFor(2 * GameFixture::kFrameSeconds);
        EXPECT_TRUE(wheel().avaliable);
    }
}

TEST_F(Wheel, TicksEveryStepOnlyWithTheSoundOn) {
    Open();
    game.settings.SetInt("Sound", 1);
    SpinFully(40);
    // One tick for each of the 40 steps asked for; the extra step off the border makes no sound.
    EXPECT_EQ(ticks(), 40);

    game.settings.SetInt("Sound", 0);
    // Moves the wall clock to the end of the cool-down, since otherwise the second spin would be
    // ignored and the silence would prove nothing.
    game.clock.Set(wheel().nextSpinTime);
    game.RunFor(2 * GameFixture::kFrameSeconds);
    SpinFully(41);
    EXPECT_EQ(ticks(), 40);
    // 18 + 41 steps of 18 is 756, a border, so one step more: the wheel did turn.
    EXPECT_FLOAT_EQ(wheel().gemWheel->transform().localRotation, 54.0f);
}

TEST_F(Wheel, IsFreeAgainAfterEnoughWinsWhileTheCoolDownRuns) {
    Open();
    SpinFully(40);
    // The wheel must still be locked before each of the three wins, so neither the first nor the
    // second is enough.
    for (int win = 0; win < 3; ++win) {
        EXPECT_FALSE(wheel().avaliable) << "after " << win << " wins";
        // Raises the event of a won level directly, without playing one; the wall clock does not
        // move, so time cannot be what frees the wheel.
        LevelManager::OnWin.Raise();
        game.RunFor(GameFixture::kFrameSeconds);
    }
    EXPECT_TRUE(wheel().avaliable);
    SpinFully(40);
    // Spinning uses up the wins: the count starts again from 0 and a new cool-down runs.
    EXPECT_EQ(wheel().gemWheelLevelCount, 0);
    EXPECT_FALSE(wheel().avaliable);
}

TEST_F(Wheel, StoresTheNextSpinAsLocalTicksWhenTheSpinStarts) {
    Open();
    // No frame runs after this call, so the stored text must have been written as the spin began,
    // not when the wheel stopped.
    wheel().Spin(40);
    const std::string stored = game.settings.GetString("GemWheel", "");
    EXPECT_EQ(stored, GemWheelTicks::Format(game.clock.Now() + seconds{90}));
    EXPECT_EQ(stored.front(), '-');
}

TEST(WheelTicks, AreHundredNanosecondsSinceYearOneWithTheLocalMark) {
    const IClock::TimePoint moment{seconds{1798027445}};  // 2026-12-23T12:04:05Z
    // 1798027445 s after 1970 is 63933624245 s after year one, or 639336242450000000 ticks. The
    // local mark sets the top bit, which as a signed number takes off 2^63 = 9223372036854775808
    // and leaves the negative value here.
    EXPECT_EQ(GemWheelTicks::Format(moment), "-8584035794404775808");
    EXPECT_EQ(GemWheelTicks::Parse("-8584035794404775808"), moment);
    // The same ticks without the mark read as the same moment.
    EXPECT_EQ(GemWheelTicks::Parse("639336242450000000"), moment);
    // Trailing characters are refused, even a space, and so is a number too large for 64 bits.
    for (const char* unreadable : {"", "soon", "12 ", "99999999999999999999"}) {
        EXPECT_FALSE(GemWheelTicks::Parse(unreadable)) << unreadable;
    }
}

TEST_F(Wheel, TakesAnUnreadableStoredTimeAsAbsentAndKeepsIt) {
    // Stored before the menu opens, so that the wheel meets it when it starts.
    game.settings.SetString("GemWheel", "next tuesday");
    Open();
    EXPECT_TRUE(wheel().avaliable);
    EXPECT_EQ(game.settings.GetString("GemWheel", ""), "next tuesday");
    const auto warnings = game.LogLines(LogLevel::Warning);
    // A single warning line must name both the key and the text that could not be read.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("GemWheel") != std::string::npos && line.find("next tuesday") != std::string::npos;
    }));
}

TEST_F(Wheel, DoesNothingWhenNotFree) {
    Open();
    SpinFully(40);
    const float angle = wheel().gemWheel->transform().localRotation;
    const int before = gems();
    // The second spin comes during the cool-down, so angle and gems must stay as the first one
    // left them.
    SpinFully(40);
    EXPECT_FLOAT_EQ(wheel().gemWheel->transform().localRotation, angle);
    EXPECT_EQ(gems(), before);
}

TEST(WheelButton, TheMapsWheelButtonOpensTheWheel) {
    GameFixture game;
    GameObject* button = game.world.Find("CanvasWheel/Wheel");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<Button>()->Click());
    game.RunFor(GameFixture::kFrameSeconds);
    EXPECT_TRUE(MenuLookup::Find(game.world, "GemWheel")->activeSelf());
}

}  // namespace
}  // namespace tessera
