#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
// Frame times are sums of float steps; a wait of exactly n frames must not miss by a hair.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world) { entries_.reserve(64); }

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.root) std::exchange(entry.root, {}).destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour& owner) {
    if (!routine) return {};
    const Routine::Handle root = routine.Release();
    Routine::promise_type& promise = root.promise();
    promise.world = &world_;
    promise.leaf = root;
    promise.id = nextId_++;
    const RoutineHandle handle{promise.id};
    entries_.push_back({root, promise.id, &owner});
    ++owner.routineCount_;
    ++running_;
    Resume(entries_.size() - 1);
    return handle;
}

void RoutineScheduler::Resume(std::size_t index) {
    const Routine::Handle root = entries_[index].root;
    Routine::promise_type& promise = root.promise();
    promise.wait = RoutineWait{};
    promise.running = true;
    promise.leaf.resume();
    promise.running = false;
    if (root.done() || promise.cancelled) End(index);
}

void RoutineScheduler::End(std::size_t index) {
    Entry& entry = entries_[index];
    if (!entry.root) return;
    const Routine::Handle root = std::exchange(entry.root, {});
    --entry.owner->routineCount_;
    --running_;
    // Destroying the frame runs the destructors of its locals, which may start or stop
    // routines; the entry is already out of the way.
    root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    const Entry* found = FindEntry(routine.id);
    if (!found) return;
    const std::size_t i = static_cast<std::size_t>(found - entries_.data());
    Routine::promise_type& promise = entries_[i].root.promise();
    if (promise.running) {
        promise.cancelled = true;
    } else {
        End(i);
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner == &owner && entries_[i].root) Stop({entries_[i].id});
    }
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    // Ids grow with every start, entries are only appended and compaction keeps their
    // order, so the list is sorted by id: a routine awaiting another asks this every pass.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                        [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    if (found == entries_.end() || found->id != id || !found->root) return nullptr;
    return &*found;
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return routine && FindEntry(routine.id) != nullptr;
}

bool RoutineScheduler::IsReady(Routine::promise_type& promise, Pass pass) const {
    const RoutineWait& wait = promise.wait;
    const FrameTime& time = world_.time();
    const bool laterFrame = pass == Pass::Frame && time.frameCount() > wait.mark;
    switch (wait.kind) {
        case RoutineWait::Kind::Running:
            return false;
        case RoutineWait::Kind::GameSeconds:
            return laterFrame && time.preciseTime() + kTimeTolerance >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return laterFrame && time.preciseUnscaledTime() + kTimeTolerance >= wait.until;
        case RoutineWait::Kind::FixedStep:
            return pass == Pass::FixedStep && fixedPasses_ > wait.mark;
        case RoutineWait::Kind::EndOfFrame:
            return pass == Pass::EndOfFrame && endOfFramePasses_ > wait.mark;
        case RoutineWait::Kind::NextFrame:
            return laterFrame;
        case RoutineWait::Kind::Until:
            return laterFrame && Test(promise);
        case RoutineWait::Kind::While:
            return laterFrame && !Test(promise);
        case RoutineWait::Kind::Routine:
            return FindEntry(wait.awaitedId) == nullptr;
    }
    return false;
}

bool RoutineScheduler::Test(Routine::promise_type& promise) {
    // The condition lives in the routine's frame, which must survive the condition
    // stopping its own routine.
    promise.running = true;
    const bool holds = (*promise.wait.predicate)();
    promise.running = false;
    return holds;
}

void RoutineScheduler::ResumeReady(Pass pass) {
    if (pass == Pass::FixedStep) ++fixedPasses_;
    if (pass == Pass::EndOfFrame) ++endOfFramePasses_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Routine::Handle root = entries_[i].root;
        if (!root) continue;
        const bool ready = IsReady(root.promise(), pass);
        if (root.promise().cancelled) {
            End(i);
        } else if (ready) {
            Resume(i);
        }
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.root; });
}

}  // namespace tessera
