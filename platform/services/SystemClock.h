#pragma once

#include "platform/IClock.h"

namespace tessera {

// The machine's wall clock.
class SystemClock : public IClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace tessera
