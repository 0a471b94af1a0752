#include "platform/engine/WorldLocals.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace tessera {

WorldLocals::~WorldLocals() {
    for (std::size_t slot = kCapacity; slot-- > 0;) {
        if (deleters_[slot]) deleters_[slot](slots_[slot]);
    }
}

std::size_t WorldLocals::Reserve(const char* name) {
    static std::atomic<std::size_t> reserved{0};
    const std::size_t slot = reserved.fetch_add(1);
    if (slot >= kCapacity) {
        std::fprintf(stderr, "tessera: no world slot left for %s: raise WorldLocals::kCapacity (%zu)\n", name,
                     kCapacity);
        std::abort();
    }
    return slot;
}

void WorldLocals::FailWithoutWorld(const char* name) {
    std::fprintf(stderr, "tessera: %s used with no world current on this thread (open a WorldScope)\n", name);
    std::abort();
}

}  // namespace tessera
