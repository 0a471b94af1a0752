#pragma once

namespace tessera {

// Resumes a routine once this many seconds of real time have passed, whatever the time
// scale. Never resumes in the frame it started waiting.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

}  // namespace tessera
