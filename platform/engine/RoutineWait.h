#pragma once

#include <cstdint>
#include <functional>

namespace tessera {

// What a suspended routine is waiting for. `mark` is the frame, physics step or
// end-of-frame pass in which the wait began, so a wait never ends in the pass that
// started it. The predicate lives in the routine's own frame while it waits.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        Running,
        GameSeconds,
        RealSeconds,
        FixedStep,
        EndOfFrame,
        NextFrame,
        Until,
        While,
        Routine,
    };

    Kind kind = Kind::Running;
    std::uint64_t mark = 0;
    double until = 0.0;
    const std::function<bool()>* predicate = nullptr;
    std::uint64_t awaitedId = 0;
};

}  // namespace tessera
