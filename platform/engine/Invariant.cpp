/*
 * Prints the broken rule to standard error, flushes it and aborts, so control never returns.
 */
#include "platform/engine/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace tessera {

void InvariantBroken(std::string_view what) {
    std::fprintf(stderr, "tessera: invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace tessera
