#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace tessera {

// Work handed from the services' threads to the thread that steps the world. Any thread
// may post; the main thread drains it once per frame (MainThreadPump), so the rules only
// ever run on the main thread.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call, in posting order; work posted meanwhile waits
    // for the next drain.
    void Drain();

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace tessera
