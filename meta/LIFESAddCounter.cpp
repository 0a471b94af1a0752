/*
 * Runs the life countdown and its label. Clearing startTimer, on enable or on return from the
 * background, makes the next Update with lives missing go through CheckPassedTime, which credits
 * the time away before frame-by-frame counting goes on. The timer and exit date are statics of
 * InitScript, shared by the active counters, and lives are granted through InitScript too.
 */
#include "meta/LIFESAddCounter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "account/LoginHandler.h"
#include "meta/InitScript.h"
#include "meta/WallClockText.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

// The year 1 date stands for "no date" in SecondsSinceExit.
constexpr std::chrono::sys_days kMinimumDate{std::chrono::year{1} / std::chrono::January / 1};

const User* Record() { return LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr; }

// Dereferences Instance without a test, so callers must have a record first.
std::int32_t CapOfLife() { return LoginHandler::Instance->initValues.capOfLife; }

// "15:59", or "01:02:05" when the interval is counted in hours.
std::string CountdownText(float secondsLeft, bool withHours) {
    // Rounds down, so 959.6 s shows as "15:59"; a negative rest shows as zero.
    const int total = static_cast<int>(std::floor(std::max(secondsLeft, 0.0f)));
    char text[48];
    if (withHours) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total % 3600 / 60, total % 60);
    } else {
        // Minutes are not wrapped at 60: 5400 s without hours reads "90:00".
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
    startTimer = false;
    // Paired with OnDisable, so that an inactive label gets no pause or quit calls.
    ApplicationLifecycle::OnPause.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
    ApplicationLifecycle::OnQuit.Subscribe(this, [this] { KeepExitMoment(); });
}

void LIFESAddCounter::OnDisable() {
    ApplicationLifecycle::OnPause.Unsubscribe(this);
    ApplicationLifecycle::OnQuit.Unsubscribe(this);
}

// Coming back from the background counts the time away through DateOfExit, as a fresh start does.
void LIFESAddCounter::OnApplicationPause(bool paused) {
    if (paused) {
        KeepExitMoment();
    } else {
        startTimer = false;
    }
}

void LIFESAddCounter::KeepExitMoment() {
    InitScript::DateOfExit = InitScript::DateTimeText(world().services().clock->Now());
}

void LIFESAddCounter::Update() {
    const User* user = Record();
    if (!user) return;
    if (!startTimer && user->life < CapOfLife()) startTimer = CheckPassedTime();
    // Unscaled time keeps the countdown running while game time is slowed or stopped.
    if (startTimer) TimeCount(world().time().unscaledDeltaTime());
    ShowCountdown(*user);
}

bool LIFESAddCounter::CheckPassedTime() {
    const User* user = Record();
    if (!user) return false;
    const double elapsed = SecondsSinceExit();
    // With an interval of 960 s and two lives missing, more than 1920 s away refills everything.
    // The timer is then cleared, so the next countdown starts from a full interval.
    if (elapsed > static_cast<double>(TotalTimeForRestLife) * (CapOfLife() - user->life)) {
        InitScript::Instance().RestoreLifes();
        InitScript::RestLifeTimer = 0.0f;
        return false;
    }
    // A shorter absence is taken off as one big tick: 300 s away with 500 s left leaves 200 s.
    TimeCount(static_cast<float>(elapsed));
    return true;
}

void LIFESAddCounter::TimeCount(float tick) {
    // A timer at or below zero means no countdown is under way, so it gets a full interval before
    // the tick is taken off.
    if (InitScript::RestLifeTimer <= 0.0f) ResetTimer();
    InitScript::RestLifeTimer -= tick;
    // One second early, so the label never shows 00:00 with the life not yet given.
    const User* user = Record();
    // The user test must come before CapOfLife, which needs a LoginHandler.
    if (InitScript::RestLifeTimer <= 1.0f && user && user->life < CapOfLife()) {
        InitScript::Instance().AddLife(1);
        ResetTimer();
    }
}

void LIFESAddCounter::ResetTimer() { InitScript::RestLifeTimer = TotalTimeForRestLife; }

double LIFESAddCounter::SecondsSinceExit() {
    const IClock::TimePoint now = world().services().clock->Now();
    std::optional<std::chrono::sys_seconds> exit = WallClockText::Parse(InitScript::DateOfExit);
    if (!exit && !InitScript::DateOfExit.empty()) {
        const WorldScope scope(world());
        Log::Error("\"DateOfExit\" holds \"" + InitScript::DateOfExit +
                   "\", which is not a date; the life timer counts from now");
    }
    if (!exit || *exit == kMinimumDate) {
        // Remembering now as the exit moment gives later calls a real date to measure from.
        InitScript::DateOfExit = InitScript::DateTimeText(now);
        // Dropping the fraction matches the whole seconds of a parsed date, so this path returns
        // less than one second.
        exit = std::chrono::floor<std::chrono::seconds>(now);
    }
    const double nowSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    const auto exitSeconds = static_cast<double>(exit->time_since_epoch().count());
    // A clock set back would otherwise add the difference to the wait.
    return std::max(0.0, nowSeconds - exitSeconds);
}

void LIFESAddCounter::ShowCountdown(const User& user) {
    if (!text) return;
    if (user.life >= CapOfLife()) {
        text->text = "   Full";
        return;
    }
    text->enabled(true);
    // The format follows the interval's hours setting, not the time left, so it does not change
    // during a countdown.
    text->text =
        CountdownText(InitScript::RestLifeTimer, InitScript::Instance().TotalTimeForRestLifeHours > 0.0f);
}

}  // namespace tessera
