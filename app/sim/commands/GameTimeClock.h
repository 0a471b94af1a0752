#pragma once

#include "platform/IClock.h"

namespace tessera {

class World;

// The wall clock of a simulated run: a given moment when the run starts, then on by the
// run's real (unscaled) time, however fast the machine steps it.
class GameTimeClock : public IClock {
public:
    explicit GameTimeClock(TimePoint start) : start_(start) {}

    // The world whose time moves the clock; before it is given, the clock stands at its start.
    void Follow(const World& world) { world_ = &world; }
    TimePoint Now() const override;

private:
    TimePoint start_;
    const World* world_ = nullptr;
};

}  // namespace tessera
