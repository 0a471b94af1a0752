#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace tessera {

class Behaviour;
class World;

// The started routines of one world and the passes of the frame that resume them.
// Routines started during a pass join it but never resume in the pass that suspended them.
// Each waiting routine is filed under the pass that can end its wait, so a pass tests
// only those; it still resumes them in the order they were started.
class RoutineScheduler {
public:
    enum class Pass { FixedStep, Frame, EndOfFrame };

    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Routine routine, Behaviour& owner);
    // Ends a routine without resuming it. A routine that is running right now ends at
    // its next wait instead.
    void Stop(RoutineHandle routine);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle routine) const;
    std::size_t runningCount() const { return running_; }

    // Inline up to the pass proper: many passes find nothing waiting for them.
    void ResumeReady(Pass pass) {
        if (pass == Pass::FixedStep) ++fixedPasses_;
        if (pass == Pass::EndOfFrame) ++endOfFramePasses_;
        const List own = pass == Pass::FixedStep ? kFixedStepList
                         : pass == Pass::Frame   ? kFrameList
                                                 : kEndOfFrameList;
        if (waiting_[own].waiters.empty() && waiting_[kRoutineList].waiters.empty()) return;
        RunPass(own, pass);
    }
    // How many passes of the kind have begun; a wait records it to skip the current one.
    std::uint64_t passCount(Pass pass) const {
        return pass == Pass::FixedStep ? fixedPasses_ : endOfFramePasses_;
    }
    // Forgets the places of ended routines (once there are enough of them to be worth
    // it); only between passes.
    void Compact();

private:
    struct Entry {
        Routine::Handle root;
        std::uint64_t id = 0;
        Behaviour* owner = nullptr;
    };

    // A place in entries_, with the game time a wait in game seconds ends (minus infinity
    // for other waits): a frame pass passes over one not yet due without reaching into
    // its routine's frame.
    struct Waiter {
        std::uint32_t place;
        double until;
    };
    // In ascending order of places once sorted.
    struct Waiting {
        std::vector<Waiter> waiters;
        bool sorted = true;
    };
    // Which waits a pass may end; routines awaiting another routine are tested in every pass.
    enum List : std::uint8_t {
        kFixedStepList,
        kFrameList,
        kEndOfFrameList,
        kRoutineList,
        kListCount,
        kNoList = kListCount
    };

    static List ListOf(RoutineWait::Kind kind);
    // Puts the list in start order, if routines were filed out of it.
    static void Sort(Waiting& waiting);
    // Resumes the ready routines of the pass's own list and of those awaiting others.
    void RunPass(List own, Pass pass);
    bool IsReady(Routine::promise_type& promise, Pass pass) const;
    static bool Test(Routine::promise_type& promise);
    // False when the routine ended instead of waiting again.
    bool Resume(std::size_t index);
    void End(std::size_t index);
    void File(std::size_t index, List list);
    // Tests the routine and resumes it when ready: the list it waits in now, kNoList once ended.
    List Visit(std::size_t index, Pass pass);
    void RebuildLists();
    const Entry* FindEntry(std::uint64_t id) const;

    World& world_;
    std::vector<Entry> entries_;
    Waiting waiting_[kListCount];
    // Routines started during a pass: tested after the others, as they came last.
    std::vector<std::uint32_t> startedInPass_;
    std::vector<std::uint32_t> newPlaces_;
    bool inPass_ = false;
    std::uint64_t nextId_ = 1;
    std::size_t running_ = 0;
    std::uint64_t fixedPasses_ = 0;
    std::uint64_t endOfFramePasses_ = 0;
};

}  // namespace tessera
