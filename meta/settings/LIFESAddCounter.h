#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

struct User;

// The life countdown label. While it is active and the player has fewer lives than the
// cap, it advances the app-wide InitScript::RestLifeTimer and grants a life each time the
// timer runs out. When it becomes active (and when the app comes back from the
// background) it first credits the wall-clock time since InitScript::DateOfExit, so lives
// come back while the game is closed. Several labels may be active at once (the map's heart
// plate and the life shop): the first to run in a frame advances the timer and the others
// only show it, and a label that becomes active while another runs joins it without
// crediting the time away a second time.
class LIFESAddCounter : public Behaviour {
public:
    // The countdown as the heart plate would show it now, in seconds: nullopt when every
    // life is there, or would be once the time since DateOfExit is credited.
    static std::optional<float> SecondsToNextLife(const World& world);

    // Where the countdown shows; the label on the same object unless the scene sets one.
    Ref<TextLabel> text;
    // The life interval in seconds; taken from InitScript when the label starts.
    float TotalTimeForRestLife = 900.0f;
    // The countdown runs in this label.
    bool startTimer = false;

    // Credits the time since DateOfExit. True when the countdown should run on; false when
    // that time refilled every life (or there is no record to count for).
    bool CheckPassedTime();
    // Advances the timer by `tick` seconds; at most one life per call.
    void TimeCount(float tick);
    void ResetTimer();

    // One step of the countdown: `timer` seconds left go down by `tick`, a stopped timer
    // (0 or less) first restarting at `interval`. Reaching one second grants a life while
    // one is missing and restarts the interval: at most one life per step.
    struct Step {
        float timer = 0.0f;
        bool grantsLife = false;
    };
    static Step Advance(float timer, float tick, float interval, bool lifeMissing);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnApplicationPause(bool paused);
    void KeepExitMoment();
    void ShowCountdown(const User& user);
    // Wall-clock seconds since DateOfExit, never below zero. A missing date, the minimum
    // date, or a text that cannot be read makes the count start now.
    double SecondsSinceExit();
    // Whether another label advanced the timer this frame or the last: the countdown runs.
    bool AnotherLabelRuns() const;
    // True for the first label asking in a frame: that one advances the timer.
    bool TakesTheFrame() const;
};

}  // namespace tessera
