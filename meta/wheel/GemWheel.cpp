/*
 * Runs the prize wheel from the stored time of the next spin to the payment of gems. Start
 * restores that time, and Update keeps comparing it with the clock to drive the button and the
 * countdown text. A spin stores the next time first, then turns the wheel step by step in a
 * coroutine and pays by the angle it rests on. Availability rests on two shared values, the time
 * difference and the count of wins, and a spin resets both.
 */
#include "meta/wheel/GemWheel.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/StoredSettings.h"
#include "meta/settings/WallClockText.h"
#include "meta/wheel/GemWheelCountdown.h"
#include "meta/wheel/GemWheelTicks.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Waits between steps. A spin of 40 steps waits 0.05 s after steps 0 to 20, 0.1 s after steps 21
// to 34 and 0.15 s after steps 35 to 39, about 3.2 s in all.
constexpr float kFirstStepSeconds = 0.05f;
constexpr float kSlowerStepSeconds = 0.1f;
constexpr float kSlowestStepSeconds = 0.15f;
constexpr float kSlowerFrom = 0.5f;
constexpr float kSlowestFrom = 0.85f;
constexpr int kSegmentDegrees = 36;
constexpr int kFullTurn = 360;

// Halves go to the even neighbour: 41 steps slow down after the 20th.
int RoundedShare(int steps, float share) {
    return static_cast<int>(std::nearbyint(static_cast<float>(steps) * share));
}

}  // namespace

std::array<GemWheelOutput, GemWheel::kSegments> GemWheel::DefaultOutputs() {
    // Ten values in segment order; the last segment, at 342 degrees, pays the 5.
    constexpr std::array<std::int32_t, kSegments> kValues{1, 2, 3, 1, 2, 3, 1, 2, 3, 5};
    std::array<GemWheelOutput, kSegments> outputs;
    for (std::size_t segment = 0; segment < outputs.size(); ++segment)
        outputs[segment].value = kValues[segment];
    return outputs;
}

void GemWheel::Start() {
    // Read first, because it is the fallback for the next spin time and the base of the cool-down
    // limit.
    currentTime = Now();
    const std::string stored = StoredSettings::Read(*world().services().settings, StoredSettings::GemWheel);
    const std::optional<IClock::TimePoint> next = GemWheelTicks::Parse(stored);
    if (!stored.empty() && !next) {
        // Left as it is in the store: the next spin writes a good value over it.
        Log::Warning("GemWheel: the stored next spin time \"" + stored +
                     "\" is not a decimal tick count; the spin is free now");
    }
    // Without a readable time the next spin is now: the difference is 0, which counts as run out.
    nextSpinTime = next.value_or(currentTime);
    KeepWithinOneCoolDown();
    CheckAvaliable();
    LogTimes();
    // The handler captures this object, so OnDestroy has to remove it.
    LevelManager::OnWin.Subscribe(this, [this] { ++gemWheelLevelCount; });
    ShowSegments();
}

void GemWheel::OnDestroy() { LevelManager::OnWin.Unsubscribe(this); }

void GemWheel::ShowSegments() {
    for (GemWheelOutput& output : gemWheelOutputs) {
        if (output.image) {
            // A segment without a sprite name has its picture switched off rather than left
            // showing an old one.
            output.image->enabled(!output.sprite.empty());
            if (!output.sprite.empty()) output.image->sprite = output.sprite;
        }
        if (output.text) output.text->text = std::to_string(output.value);
    }
}

void GemWheel::CheckAvaliable() {
    // Either condition is enough. The countdown is cut to whole seconds, so 0.9 s left already
    // counts as over.
    avaliable = GemWheelCountdown::Of(timeDifference()).Over() || gemWheelLevelCount >= resetGemWheelLevels;
}

void GemWheel::Update() {
    CheckAvaliable();
    if (avaliable) {
        if (button) button->interactable = true;
        if (spinCdText) spinCdText->text.clear();
        // The clock isn't read while a spin is free; Spinning reads it anew before it sets the
        // next time.
        return;
    }
    currentTime = Now();
    // Repeated on each waiting frame, so a clock set back while the wheel is running is caught as
    // well.
    KeepWithinOneCoolDown();
    if (button) button->interactable = false;
    if (spinCdText) spinCdText->text = GemWheelCountdown::Of(timeDifference()).Text();
}

// A spin sets the next one a cool-down ahead; further ahead than that, the clock has been
// set back since, and the wait would grow by the whole difference. As with the life timer,
// the time set back counts as none: the wait is one cool-down from now at most.
void GemWheel::KeepWithinOneCoolDown() {
    // With a cool-down of 90 s and a clock set back by an hour, a wait of up to 3690 s is cut to
    // 90 s. The shortened time is stored too, so a restart continues from it.
    const IClock::TimePoint latest = currentTime + std::chrono::seconds{resetGemWheelTime};
    if (nextSpinTime <= latest) return;
    nextSpinTime = latest;
    StoredSettings::Write(*world().services().settings, StoredSettings::GemWheel,
                          GemWheelTicks::Format(nextSpinTime));
}

void GemWheel::Spin() { Spin(Random::Range(kFewestSteps, kMostStepsExcluded)); }

void GemWheel::Spin(int steps) {
    // A call while no spin is free does nothing.
    if (avaliable) StartCoroutine(Spinning(steps));
}

Routine GemWheel::Spinning(int steps) {
    if (backButtom) backButtom->SetActive(false);
    // Count, time and flag are all reset before the first wait, so the cool-down is already stored
    // while the wheel is still turning.
    gemWheelLevelCount = 0;
    currentTime = Now();
    nextSpinTime = currentTime + std::chrono::seconds{resetGemWheelTime};
    StoredSettings::Write(*world().services().settings, StoredSettings::GemWheel,
                          GemWheelTicks::Format(nextSpinTime));
    avaliable = false;

    // Read once, so changing the setting in mid-spin takes effect at the next spin.
    const bool sound = StoredSettings::Read(*world().services().settings, StoredSettings::Sound) == 1;
    float stepSeconds = kFirstStepSeconds;
    for (int step = 0; step < steps; ++step) {
        if (sound && tickSource) tickSource->PlayOneShot(tickClip);
        Turn();
        if (step > RoundedShare(steps, kSlowerFrom)) stepSeconds = kSlowerStepSeconds;
        // Comes after the other test because late steps pass both, and the slowest wait has to
        // win.
        if (step > RoundedShare(steps, kSlowestFrom)) stepSeconds = kSlowestStepSeconds;
        co_await WaitForSeconds{stepSeconds};
    }
    // The pointer never rests on a border between two segments.
    if (Angle() % kSegmentDegrees == 0) Turn();
    // From rest at 18 degrees, 41 steps end at 756, which is 36 after full turns. That is a
    // border, so one more step leads to 54: segment 1, worth 2 by default.
    const int angle = Angle();
    if (const int segment = SegmentAt(angle); segment >= 0) {
        InitScript::Instance().AddGems(gemWheelOutputs[static_cast<std::size_t>(segment)].value);
    }
    if (backButtom) backButtom->SetActive(true);
    Log::Info("Final Angle: " + std::to_string(angle));
    LogTimes();
}

int GemWheel::SegmentAt(int degrees) {
    // Segment centres lie at 18, 54 and so on up to 342. Thus 54 gives 36 and segment 1, 342 gives
    // 324 and segment 9, while 0 and 36 give -1.
    const int fromFirst = degrees - kSegmentDegrees / 2;
    if (fromFirst < 0 || fromFirst % kSegmentDegrees != 0 || degrees >= kFullTurn) return -1;
    return fromFirst / kSegmentDegrees;
}

IClock::TimePoint GemWheel::Now() const { return world().services().clock->Now(); }

int GemWheel::Angle() const {
    // Without a wheel the angle is 0, which belongs to no segment, so no gems are paid.
    if (!gemWheel) return 0;
    const int rounded = static_cast<int>(std::lround(gemWheel->transform().localRotation));
    // The remainder of a negative number is negative in C++: -18 stays -18, and adding a full turn
    // makes it 342.
    return ((rounded % kFullTurn) + kFullTurn) % kFullTurn;
}

void GemWheel::Turn() const {
    if (gemWheel) {
        float& rotation = gemWheel->transform().localRotation;
        // Wraps at a full turn, so 342 plus 18 becomes 0 and the value doesn't grow from spin to
        // spin.
        rotation = std::fmod(rotation + kStepDegrees, static_cast<float>(kFullTurn));
    }
}

void GemWheel::LogTimes() const {
    Log::Info("Current Time: " + WallClockText::Format(currentTime));
    Log::Info("Next Spin: " + WallClockText::Format(nextSpinTime));
    Log::Info("Time Difference: " +
              std::to_string(std::chrono::duration_cast<std::chrono::seconds>(timeDifference()).count()));
    Log::Info(std::string("Spin Avaliable: ") + (avaliable ? "True" : "False"));
}

}  // namespace tessera
