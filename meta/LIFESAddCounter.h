#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

struct User;

// The life countdown label. While it is active and the player has fewer lives than the
// cap, it advances the app-wide InitScript::RestLifeTimer and grants a life each time the
// timer runs out. When it becomes active (and when the app comes back from the
// background) it first credits the wall-clock time since InitScript::DateOfExit, so lives
// come back while the game is closed. Several active labels each advance the one timer.
class LIFESAddCounter : public Behaviour {
public:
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
};

}  // namespace tessera
