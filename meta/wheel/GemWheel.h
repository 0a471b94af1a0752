#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "meta/wheel/GemWheelOutput.h"
#include "platform/IClock.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

// The free prize wheel of the menu "GemWheel". A spin is free once the cool-down since the
// last spin has run out, or once the player has won enough levels since then. The wheel
// turns in 18-degree steps, slowing down, and pays the gems of the segment it stops on.
// The cool-down starts when a spin starts; its end is kept under "GemWheel".
class GemWheel : public Behaviour {
public:
    static constexpr int kSegments = 10;
    static constexpr float kStepDegrees = 18.0f;
    // A spin turns a number of steps drawn evenly from this range (upper bound excluded).
    static constexpr int kFewestSteps = 40;
    static constexpr int kMostStepsExcluded = 60;

    // Seconds of cool-down after a spin.
    std::int32_t resetGemWheelTime = 90;
    // Wins after which a spin is free whatever the cool-down; at 0 the wheel is always free.
    std::int32_t resetGemWheelLevels = 0;
    // Wins since the wheel was made or last spun; not stored.
    std::int32_t gemWheelLevelCount = 0;
    // Clockwise from the segment at 18 degrees.
    // Values 1, 2, 3, 1, 2, 3, 1, 2, 3, 5 and no pictures unless the scene sets others.
    std::array<GemWheelOutput, kSegments> gemWheelOutputs = DefaultOutputs();
    GameObjectHandle gemWheel;
    Ref<AudioSource> tickSource;
    std::string tickClip;
    Ref<Button> button;
    GameObjectHandle backButtom;
    Ref<TextLabel> spinCdText;
    IClock::TimePoint currentTime;
    IClock::TimePoint nextSpinTime;
    bool avaliable = false;

    // The spin button: a spin of a drawn number of steps, when one is free.
    void Spin();
    // A spin of exactly `steps` steps, when one is free.
    void Spin(int steps);
    void CheckAvaliable();
    IClock::TimePoint::duration timeDifference() const { return nextSpinTime - currentTime; }
    // The segment standing at a wheel angle in whole degrees, or -1 on any other angle.
    static int SegmentAt(int degrees);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::array<GemWheelOutput, kSegments> DefaultOutputs();
    Routine Spinning(int steps);
    IClock::TimePoint Now() const;
    // The wheel's angle rounded to whole degrees, from 0 to 359.
    int Angle() const;
    void Turn() const;
    void KeepWithinOneCoolDown();
    void LogTimes() const;
    void ShowSegments();
};

}  // namespace tessera
