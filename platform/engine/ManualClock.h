#pragma once

#include "platform/IClock.h"

namespace tessera {

// A wall clock that moves only when told to, for tests and the simulator.
class ManualClock : public IClock {
public:
    ManualClock() = default;
    explicit ManualClock(TimePoint start) : now_(start) {}

    TimePoint Now() const override { return now_; }
    void Set(TimePoint now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }

private:
    TimePoint now_{};
};

}  // namespace tessera
