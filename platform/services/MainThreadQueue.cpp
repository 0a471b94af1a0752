/*
 * Passes callables from posting threads to the draining one through a deque guarded by a mutex.
 */
#include "platform/services/MainThreadQueue.h"

#include <utility>

namespace tessera {

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        // Taking the whole batch lets the work run unlocked, so a callable may itself call Post
        // without deadlock.
        due.swap(posted_);
    }
    for (const auto& work : due) work();
}

}  // namespace tessera
