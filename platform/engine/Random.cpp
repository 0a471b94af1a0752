/*
 * Forwards static draws to a RandomSource chosen anew on each call, so the sequence follows
 * whichever world is current.
 */
#include "platform/engine/Random.h"

#include "platform/engine/World.h"

namespace tessera {

namespace {
RandomSource& Source() {
    // Lives as long as its thread, so draws without a world continue one sequence.
    thread_local RandomSource withoutWorld;
    World* world = World::current();
    return world ? world->random() : withoutWorld;
}
}  // namespace

void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
    return Source().Range(minInclusive, maxInclusive);
}
float Random::value() { return Source().value(); }

}  // namespace tessera
