#pragma once

#include <cstdint>

namespace tessera {

// Names a started routine so it can be stopped or awaited. Empty when starting failed.
// Ids are never reused within a world, so a stale handle simply names a finished routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace tessera
