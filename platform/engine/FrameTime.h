#pragma once

#include <cstdint>

namespace tessera {

// The clocks of one world. Game time advances by real time times the time scale; the
// physics step has its own clock that catches up with game time in fixed steps. Inside
// a physics step deltaTime and time read the step's values, as FixedUpdate expects.
class FrameTime {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 16;

    // Kept ready: every piece asks for it in every physics step.
    float deltaTime() const { return currentDelta_; }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused as 0 (time stands still).
    void SetTimeScale(float scale);
    std::uint64_t frameCount() const { return frameCount_; }

    // Precise clocks for the scheduler's comparisons.
    double preciseTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    double preciseUnscaledTime() const { return unscaledTime_; }

    // Starts a frame of the given real length (negative or non-finite counts as 0) and
    // answers how many physics steps it holds.
    int BeginFrame(float realDeltaSeconds);
    void BeginFixedStep();
    void EndFixedStep() {
        inFixedStep_ = false;
        currentDelta_ = static_cast<float>(deltaTime_);
    }

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    // deltaTime(): the step's length inside a physics step, else the frame's.
    float currentDelta_ = 0.0f;
};

}  // namespace tessera
