#include "platform/engine/FrameTime.h"

#include <cmath>

namespace tessera {

namespace {
// Sums of float frame lengths must not lose a physics step to rounding.
constexpr double kStepTolerance = 1e-9;
}  // namespace

void FrameTime::SetTimeScale(float scale) {
    timeScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

int FrameTime::BeginFrame(float realDeltaSeconds) {
    const double real = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0;
    ++frameCount_;
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = real * timeScale_;
    if (!inFixedStep_) currentDelta_ = static_cast<float>(deltaTime_);
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    const double step = kFixedDeltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kStepTolerance >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (fixedAccumulator_ + kStepTolerance >= step) {
        // A frame too long for the step budget: physics skips the rest rather than
        // falling ever further behind.
        const double skipped = std::floor(fixedAccumulator_ / step) * step;
        fixedAccumulator_ -= skipped;
        fixedTime_ += skipped;
    }
    return steps;
}

void FrameTime::BeginFixedStep() {
    inFixedStep_ = true;
    currentDelta_ = kFixedDeltaTime;
    fixedTime_ += kFixedDeltaTime;
}

}  // namespace tessera
