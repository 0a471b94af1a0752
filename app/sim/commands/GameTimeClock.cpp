/*
 * Adds the followed world's unscaled seconds to the start moment, converted to the clock's own
 * ticks.
 */
#include "app/sim/commands/GameTimeClock.h"

#include <chrono>

#include "platform/engine/World.h"

namespace tessera {

IClock::TimePoint GameTimeClock::Now() const {
    if (world_ == nullptr) return start_;
    const std::chrono::duration<double> run{world_->time().preciseUnscaledTime()};
    return start_ + std::chrono::duration_cast<TimePoint::duration>(run);
}

}  // namespace tessera
