#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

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
    // Must be listed before the first Resume, so the routine's own code can already be stopped or
    // found by id.
    entries_.push_back({root, promise.id, &owner});
    ++owner.routineCount_;
    ++running_;
    const std::size_t index = entries_.size() - 1;
    if (Resume(index)) {
        if (inPass_) {
            // The pass is still walking the lists, so the routine is set aside and filed when the
            // walk is over.
            startedInPass_.push_back(static_cast<std::uint32_t>(index));
        } else {
            File(index, ListOf(promise.wait.kind));
        }
    }
    return handle;
}

bool RoutineScheduler::Resume(std::size_t index) {
    // The frame handle stays valid even if the routine's code starts others and entries_
    // reallocates.
    const Routine::Handle root = entries_[index].root;
    Routine::promise_type& promise = root.promise();
    promise.wait = RoutineWait{};
    // While this is set, Stop only marks the routine as cancelled instead of destroying the frame
    // under its own feet.
    promise.running = true;
    promise.leaf.resume();
    promise.running = false;
    // A routine can be cancelled without being done: it was stopped while running, or an exception
    // left it.
    if (!root.done() && !promise.cancelled) return true;
    End(index);
    return false;
}

void RoutineScheduler::End(std::size_t index) {
    Entry& entry = entries_[index];
    if (!entry.root) return;
    // Not const: the Coroutines TS (emscripten's libc++) has no const destroy().
    Routine::Handle root = std::exchange(entry.root, {});
    --entry.owner->routineCount_;
    --running_;
    // Destroying the frame runs the destructors of its locals, which may start or stop
    // routines; the entry is already out of the way.
    root.destroy();
}

RoutineScheduler::List RoutineScheduler::ListOf(RoutineWait::Kind kind) {
    switch (kind) {
        case RoutineWait::Kind::Running:
            return kNoList;
        case RoutineWait::Kind::FixedStep:
            return kFixedStepList;
        case RoutineWait::Kind::EndOfFrame:
            return kEndOfFrameList;
        case RoutineWait::Kind::Routine:
            return kRoutineList;
        // IsReady lets these kinds end only in the Frame pass, so they share one list.
        case RoutineWait::Kind::GameSeconds:
        case RoutineWait::Kind::RealSeconds:
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::While:
            break;
    }
    return kFrameList;
}

void RoutineScheduler::File(std::size_t index, List list) {
    if (list == kNoList) return;
    Waiting& waiting = waiting_[list];
    const auto place = static_cast<std::uint32_t>(index);
    const RoutineWait& wait = entries_[index].root.promise().wait;
    const double until =
        wait.kind == RoutineWait::Kind::GameSeconds ? wait.until : -std::numeric_limits<double>::infinity();
    if (!waiting.waiters.empty() && waiting.waiters.back().place > place) waiting.sorted = false;
    waiting.waiters.push_back({place, until});
}

void RoutineScheduler::RebuildLists() {
    for (Waiting& waiting : waiting_) {
        waiting.waiters.clear();
        waiting.sorted = true;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].root) File(i, ListOf(entries_[i].root.promise().wait.kind));
    }
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    const Entry* found = FindEntry(routine.id);
    // Stopping an empty, unknown or ended routine does nothing.
    if (!found) return;
    const std::size_t i = static_cast<std::size_t>(found - entries_.data());
    Routine::promise_type& promise = entries_[i].root.promise();
    if (promise.running) {
        // Resume or Visit sees the flag once the routine's code or its condition has returned, and
        // ends it there.
        promise.cancelled = true;
    } else {
        End(i);
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    // The size is read each time round, as destructors run by Stop may start more routines; those
    // of the same owner are stopped too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner == &owner && entries_[i].root) Stop({entries_[i].id});
    }
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    // Ids grow with every start, entries are only appended and compaction keeps their
    // order, so the list is sorted by id: a routine awaiting another asks this every pass.
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    if (found == entries_.end() || found->id != id || !found->root) return nullptr;
    return &*found;
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return routine && FindEntry(routine.id) != nullptr;
}

inline bool RoutineScheduler::IsReady(Routine::promise_type& promise, Pass pass) const {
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

RoutineScheduler::List RoutineScheduler::Visit(std::size_t index, Pass pass) {
    const Routine::Handle root = entries_[index].root;
    // Something visited earlier in this pass may have ended this routine.
    if (!root) return kNoList;
    const bool ready = IsReady(root.promise(), pass);
    // Checked after IsReady, whose condition may have stopped its own routine.
    if (root.promise().cancelled) {
        End(index);
        return kNoList;
    }
    if (ready && !Resume(index)) return kNoList;
    return ListOf(root.promise().wait.kind);
}

void RoutineScheduler::Sort(Waiting& waiting) {
    if (waiting.sorted) return;
    std::sort(waiting.waiters.begin(), waiting.waiters.end(),
              [](const Waiter& a, const Waiter& b) { return a.place < b.place; });
    waiting.sorted = true;
}

void RoutineScheduler::RunPass(List own, Pass pass) {
    std::vector<Waiter>& mine = waiting_[own].waiters;
    std::vector<Waiter>& awaiting = waiting_[kRoutineList].waiters;
    Sort(waiting_[own]);
    Sort(waiting_[kRoutineList]);
    // A wait in game seconds ends once this is reached (see IsReady); the clock stands
    // still during a pass.
    const double now = world_.time().preciseTime() + kTimeTolerance;
    inPass_ = true;
    try {
        // Both lists are in start order; merged, they give the order of the whole pass. Each
        // is compacted as it is walked: a routine still waiting there keeps its place, one
        // waiting for something else moves to the end of that list.
        const std::size_t mineCount = mine.size();
        const std::size_t awaitingCount = awaiting.size();
        std::size_t nextMine = 0, keptMine = 0, nextAwaiting = 0, keptAwaiting = 0;
        while (nextMine < mineCount || nextAwaiting < awaitingCount) {
            const bool fromMine =
                nextAwaiting == awaitingCount ||
                (nextMine < mineCount && mine[nextMine].place < awaiting[nextAwaiting].place);
            const Waiter waiter = fromMine ? mine[nextMine++] : awaiting[nextAwaiting++];
            // Not due yet: it would be found not ready and stay where it is.
            const List after = waiter.until > now ? own : Visit(waiter.place, pass);
            if (after == (fromMine ? own : kRoutineList)) {
                (fromMine ? mine[keptMine++] : awaiting[keptAwaiting++]) = waiter;
            } else {
                File(waiter.place, after);
            }
        }
        mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(keptMine),
                   mine.begin() + static_cast<std::ptrdiff_t>(mineCount));
        awaiting.erase(awaiting.begin() + static_cast<std::ptrdiff_t>(keptAwaiting),
                       awaiting.begin() + static_cast<std::ptrdiff_t>(awaitingCount));
        // Of these only one awaiting another routine can be ready in the pass that started it.
        for (std::size_t i = 0; i < startedInPass_.size(); ++i) {
            const std::uint32_t index = startedInPass_[i];
            File(index, Visit(index, pass));
        }
    } catch (...) {
        // Game code threw out of the pass: file every waiting routine afresh.
        inPass_ = false;
        startedInPass_.clear();
        RebuildLists();
        throw;
    }
    startedInPass_.clear();
    inPass_ = false;
}

void RoutineScheduler::Compact() {
    // Each compaction walks every entry: ended ones wait until they are a quarter of them.
    const std::size_t ended = entries_.size() - running_;
    if (ended == 0 || ended * 4 < entries_.size()) return;
    // Places move down over the ended; the lists follow and keep their order.
    constexpr std::uint32_t kGone = ~std::uint32_t{0};
    newPlaces_.resize(entries_.size());
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) newPlaces_[i] = entries_[i].root ? next++ : kGone;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.root; });
    for (Waiting& waiting : waiting_) {
        std::size_t kept = 0;
        for (const Waiter& waiter : waiting.waiters) {
            if (newPlaces_[waiter.place] != kGone)
                waiting.waiters[kept++] = {newPlaces_[waiter.place], waiter.until};
        }
        waiting.waiters.resize(kept);
    }
}

}  // namespace tessera
