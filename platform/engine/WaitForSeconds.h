#pragma once

namespace tessera {

// Resumes a routine once this many seconds of game time have passed (scaled time, so it
// stands still while the time scale is 0). Never resumes in the frame it started waiting.
struct WaitForSeconds {
    float seconds = 0.0f;
};

}  // namespace tessera
