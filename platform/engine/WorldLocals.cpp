/*
 * Frees a world's own-made values from the highest slot down, and hands out slot numbers that hold
 * for the whole program.
 */
#include "platform/engine/WorldLocals.h"

#include <atomic>
#include <string>

#include "platform/engine/Invariant.h"

namespace tessera {

WorldLocals::~WorldLocals() {
    for (std::size_t slot = kCapacity; slot-- > 0;) {
        if (deleters_[slot]) deleters_[slot](slots_[slot]);
    }
}

std::size_t WorldLocals::Reserve(const char* name) {
    // Local to the function, so it is ready even when a static declaration in another source file
    // reserves first.
    static std::atomic<std::size_t> reserved{0};
    const std::size_t slot = reserved.fetch_add(1);
    Invariant(slot < kCapacity, std::string("no world slot left for ") + name +
                                    ": raise WorldLocals::kCapacity (" + std::to_string(kCapacity) + ")");
    return slot;
}

void WorldLocals::FailWithoutWorld(const char* name) {
    InvariantBroken(std::string(name) + " used with no world current on this thread (open a WorldScope)");
}

}  // namespace tessera
