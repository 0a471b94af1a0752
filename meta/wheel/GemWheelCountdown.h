#pragma once

#include <chrono>
#include <string>

namespace tessera {

// The time left until the next free spin, broken into whole days, hours, minutes and
// seconds (each truncated towards zero, so a past moment gives zero or negative parts).
struct GemWheelCountdown {
    long long days = 0;
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;

    static GemWheelCountdown Of(std::chrono::system_clock::duration left);

    // Less than a whole second left, or the moment already past.
    bool Over() const { return days <= 0 && hours <= 0 && minutes <= 0 && seconds <= 0; }
    // The two largest parts that matter: "2 d:15 m", "3 h:4 m", "1 m:5 s", "7 s".
    std::string Text() const;
};

}  // namespace tessera
