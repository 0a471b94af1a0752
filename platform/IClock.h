#pragma once

#include <chrono>

namespace tessera {

// The wall clock: lives, the prize wheel and the exit time read it. Game time is the
// engine's and never comes from here.
class IClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IClock() = default;
    virtual TimePoint Now() const = 0;
};

}  // namespace tessera
