/*
 * Implements the coroutine side of routines: what a co_await records and how control enters nested
 * frames. An await_transform overload either lets the routine continue or stores a wait in the
 * root promise, which RoutineScheduler reads to decide when to resume. Nested routines use the
 * wait, world and cancelled flag of their root, so root must be set before a nested body runs;
 * NestedAwaiter::await_suspend does that and makes the nested frame the leaf.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // The whole routine ends, nested routines and the ones awaiting them alike; the
    // game goes on.
    root->cancelled = true;
    // Rethrown only to reach the message; the scheduler sees resume return normally and finds the
    // cancelled flag.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine ended with an error: ") + error.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown error");
    }
}

Routine::promise_type::Suspend Routine::promise_type::Wait(RoutineWait::Kind kind, std::uint64_t mark,
                                                           double until) {
    RoutineWait& state = root->wait;
    // Starts from a fresh state, so predicate and awaitedId must be set after this call.
    state = RoutineWait{};
    state.kind = kind;
    state.mark = mark;
    state.until = until;
    return {false};
}

namespace {
// A negative or NaN wait is a slip in the caller: it waits for the next frame rather than
// never ending.
double WaitLength(float seconds) { return seconds > 0.0f ? seconds : 0.0; }
}  // namespace

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds request) {
    const FrameTime& time = root->world->time();
    // At 2.0 on the game clock, a wait of 0.5 runs until 2.5. The frame count makes even a zero
    // wait last until a later frame.
    return Wait(RoutineWait::Kind::GameSeconds, time.frameCount(),
                time.preciseTime() + WaitLength(request.seconds));
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime request) {
    const FrameTime& time = root->world->time();
    return Wait(RoutineWait::Kind::RealSeconds, time.frameCount(),
                time.preciseUnscaledTime() + WaitLength(request.seconds));
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return Wait(RoutineWait::Kind::FixedStep,
                root->world->routines().passCount(RoutineScheduler::Pass::FixedStep));
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Wait(RoutineWait::Kind::EndOfFrame,
                root->world->routines().passCount(RoutineScheduler::Pass::EndOfFrame));
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    return Wait(RoutineWait::Kind::NextFrame, root->world->time().frameCount());
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(const WaitUntil& condition) {
    // A condition already met costs no frame, and an empty one is never waited on. Continue still
    // suspends if the predicate has just stopped this routine.
    if (!condition.predicate || condition.predicate()) return Continue();
    Suspend suspend = Wait(RoutineWait::Kind::Until, root->world->time().frameCount());
    root->wait.predicate = &condition.predicate;
    return suspend;
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(const WaitWhile& condition) {
    if (!condition.predicate || !condition.predicate()) return Continue();
    Suspend suspend = Wait(RoutineWait::Kind::While, root->world->time().frameCount());
    root->wait.predicate = &condition.predicate;
    return suspend;
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(RoutineHandle started) {
    if (started.id == root->id) {
        Log::Warning("A routine awaited itself; it goes on instead of waiting forever");
        return Continue();
    }
    // An empty handle, or one whose routine has ended, causes no wait.
    if (!root->world->routines().IsRunning(started)) return Continue();
    Suspend suspend = Wait(RoutineWait::Kind::Routine, 0);
    root->wait.awaitedId = started.id;
    return suspend;
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    // The awaiter takes over the frame and destroys it once the co_await is finished.
    return NestedAwaiter(nested.Release(), this);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    promise_type& nested = nested_.promise();
    nested.root = parent_->root;
    nested.parent = awaiting;
    // Returns control to the scheduler, so a stopped routine starts no nested work; Resume then
    // ends it.
    if (parent_->root->cancelled) return std::noop_coroutine();
    // The next resume must enter the innermost frame, not the one awaiting it.
    parent_->root->leaf = nested_;
    return nested_;
}

}  // namespace tessera
