/*
 * Runs the life countdown on two kinds of time: the frame's delta while a label is active, and the
 * wall clock for the span since DateOfExit. Update is the hub: it joins a running countdown or
 * starts one through CheckPassedTime, lets one label per frame pass its tick to TimeCount, then
 * redraws. Both kinds of time go through Advance, which SecondsToNextLife also uses to forecast
 * without storing anything. The labels share RestLifeTimer, DateOfExit and lifeTimerFrame through
 * InitScript.
 */
#include "meta/settings/LIFESAddCounter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "account/LoginHandler.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/WallClockText.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

constexpr std::chrono::sys_days kMinimumDate{std::chrono::year{1} / std::chrono::January / 1};

const User* Record() { return LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr; }

// Reads the LoginHandler unchecked, so call it only after Record has returned a user.
std::int32_t CapOfLife() { return LoginHandler::Instance->initValues.capOfLife; }

// The exit moment, unless the text is empty, not a date, or the minimum date.
std::optional<std::chrono::sys_seconds> ReadExit(const std::string& text) {
    std::optional<std::chrono::sys_seconds> exit = WallClockText::Parse(text);
    if (exit && *exit == kMinimumDate) return std::nullopt;
    return exit;
}

// Seconds from the exit moment to `now`, 0 when there is none to read. A clock set back
// would otherwise add the difference to the wait.
double SecondsSince(const std::string& exitText, IClock::TimePoint now) {
    const std::optional<std::chrono::sys_seconds> exit = ReadExit(exitText);
    if (!exit) return 0.0;
    const double nowSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    const auto exitSeconds = static_cast<double>(exit->time_since_epoch().count());
    return std::max(0.0, nowSeconds - exitSeconds);
}

// "15:59", or "01:02:05" when the interval is counted in hours.
std::string CountdownText(float secondsLeft, bool withHours) {
    // Fractions are dropped and negative time counts as zero: 959.9 seconds show as 15:59.
    const int total = static_cast<int>(std::floor(std::max(secondsLeft, 0.0f)));
    char text[48];
    if (withHours) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total % 3600 / 60, total % 60);
    } else {
        // Minutes do not wrap at 60 in this form: 3700 seconds would show as 61:40.
        std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    }
    return text;
}

}  // namespace

void LIFESAddCounter::Awake() {
    if (!text) text = gameObject().GetComponent<TextLabel>();
}

void LIFESAddCounter::Start() { TotalTimeForRestLife = InitScript::Instance().TotalTimeForRestLife(); }

void LIFESAddCounter::OnEnable() {
    // With the flag cleared, the next Update that finds a life missing decides afresh between
    // joining a running countdown and crediting the time away.
    startTimer = false;
    ApplicationLifecycle::OnPause.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
    ApplicationLifecycle::OnQuit.Subscribe(this, [this] { KeepExitMoment(); });
}

void LIFESAddCounter::OnDisable() {
    // The subscribed callbacks capture this label, so they must not outlive its active time.
    ApplicationLifecycle::OnPause.Unsubscribe(this);
    ApplicationLifecycle::OnQuit.Unsubscribe(this);
}

// Coming back from the background counts the time away through DateOfExit, as a fresh start does.
void LIFESAddCounter::OnApplicationPause(bool paused) {
    if (paused) {
        KeepExitMoment();
        return;
    }
    startTimer = false;
    // The first label of the next frame credits the time away, not joins a stale run. Hosts
    // raise the pause outside the frame, where no world need be current.
    const WorldScope scope(world());
    InitScript::Instance().lifeTimerFrame.reset();
}

void LIFESAddCounter::KeepExitMoment() {
    InitScript::DateOfExit = InitScript::DateTimeText(world().services().clock->Now());
}

void LIFESAddCounter::Update() {
    const User* user = Record();
    if (!user) return;
    // The order around || matters: CheckPassedTime credits the time away as a side effect and may
    // run only when no other label is counting.
    if (!startTimer && user->life < CapOfLife()) startTimer = AnotherLabelRuns() || CheckPassedTime();
    // TakesTheFrame claims the frame when it answers true, so it is asked last: a label that is
    // not counting must not take the tick from one that is.
    if (startTimer && TakesTheFrame()) TimeCount(world().time().unscaledDeltaTime());
    ShowCountdown(*user);
}

bool LIFESAddCounter::AnotherLabelRuns() const {
    const std::optional<std::uint64_t>& last = InitScript::Instance().lifeTimerFrame;
    const std::uint64_t frame = world().time().frameCount();
    // The previous frame counts too, because the advancing label may run later in this frame than
    // the one asking. With 41 as the last frame, frames 41 and 42 answer true and 43 false.
    return last && (*last == frame || *last + 1 == frame);
}

bool LIFESAddCounter::TakesTheFrame() const {
    std::optional<std::uint64_t>& last = InitScript::Instance().lifeTimerFrame;
    const std::uint64_t frame = world().time().frameCount();
    // An empty value equals no frame number, so the first label after a reset gets the frame.
    if (last == frame) return false;
    last = frame;
    return true;
}

bool LIFESAddCounter::CheckPassedTime() {
    const User* user = Record();
    if (!user) return false;
    const double elapsed = SecondsSinceExit();
    // With an interval of 900 and 2 lives missing, more than 1800 seconds away refills everything;
    // exactly 1800 still goes through TimeCount.
    if (elapsed > static_cast<double>(TotalTimeForRestLife) * (CapOfLife() - user->life)) {
        InitScript::Instance().RestoreLifes();
        // Zero marks a stopped timer, which Advance restarts at a full interval on its next step.
        InitScript::RestLifeTimer = 0.0f;
        return false;
    }
    TimeCount(static_cast<float>(elapsed));
    return true;
}

// With an interval of 900, a timer of 0 and a tick of 0.5 give 899.5. A timer of 1.2 and the same
// tick reach 0.7: with a life missing the step returns 900 and a grant, otherwise 0.7 and none.
LIFESAddCounter::Step LIFESAddCounter::Advance(float timer, float tick, float interval, bool lifeMissing) {
    if (timer <= 0.0f) timer = interval;
    timer -= tick;
    // One second early, so the label never shows 00:00 with the life not yet given.
    if (timer <= 1.0f && lifeMissing) return {interval, true};
    return {timer, false};
}

void LIFESAddCounter::TimeCount(float tick) {
    const User* user = Record();
    // Without a record no life counts as missing, so the timer moves but grants nothing; the &&
    // also keeps CapOfLife from running without a LoginHandler.
    const Step step =
        Advance(InitScript::RestLifeTimer, tick, TotalTimeForRestLife, user && user->life < CapOfLife());
    InitScript::RestLifeTimer = step.timer;
    if (step.grantsLife) InitScript::Instance().AddLife(1);
}

void LIFESAddCounter::ResetTimer() { InitScript::RestLifeTimer = TotalTimeForRestLife; }

double LIFESAddCounter::SecondsSinceExit() {
    const IClock::TimePoint now = world().services().clock->Now();
    if (!ReadExit(InitScript::DateOfExit) && !InitScript::DateOfExit->empty()) {
        const WorldScope scope(world());
        Log::Error("\"DateOfExit\" holds \"" + InitScript::DateOfExit.get() +
                   "\", which is not a date; the life timer counts from now");
    }
    if (!ReadExit(InitScript::DateOfExit)) InitScript::DateOfExit = InitScript::DateTimeText(now);
    return SecondsSince(InitScript::DateOfExit, now);
}

std::optional<float> LIFESAddCounter::SecondsToNextLife(const World& world) {
    const User* user = Record();
    if (!user || user->life >= CapOfLife()) return std::nullopt;
    const std::optional<std::uint64_t>& last = InitScript::Instance().lifeTimerFrame;
    const std::uint64_t frame = world.time().frameCount();
    // While a label counts, the shared timer is already current, and adding the time since
    // DateOfExit would count that time twice.
    if (last && (*last == frame || *last + 1 == frame)) return InitScript::RestLifeTimer;
    // No label runs the countdown: what the next one would find when it credits the time away.
    const float interval = InitScript::Instance().TotalTimeForRestLife();
    // A forecast must not replace DateOfExit, so this uses SecondsSince, where an unreadable date
    // simply counts as 0 seconds.
    const double elapsed = SecondsSince(InitScript::DateOfExit, world.services().clock->Now());
    const int missing = CapOfLife() - user->life;
    // The same threshold as in CheckPassedTime; if the two differ, the forecast no longer matches
    // what a label does.
    if (elapsed > static_cast<double>(interval) * missing) return std::nullopt;
    const Step step = Advance(InitScript::RestLifeTimer, static_cast<float>(elapsed), interval, true);
    // The granted life would be the last one missing, so nothing is left to wait for. With two
    // missing, the restarted interval is returned instead.
    if (step.grantsLife && missing == 1) return std::nullopt;
    return step.timer;
}

void LIFESAddCounter::ShowCountdown(const User& user) {
    if (!text) return;
    if (user.life >= CapOfLife()) {
        text->text = "   Full";
        return;
    }
    text->enabled(true);
    // The configured interval picks the form, not the time left: with an interval of one hour, 59
    // seconds show as 00:00:59.
    text->text =
        CountdownText(InitScript::RestLifeTimer, InitScript::Instance().TotalTimeForRestLifeHours > 0.0f);
}

}  // namespace tessera
