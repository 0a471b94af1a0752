/*
 * Forwards clock reads to the current world's FrameTime. Without a world they come from kStopped,
 * a default-built FrameTime, and SetTimeScale does nothing.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace tessera {

namespace {
const FrameTime kStopped;

// Callers use the reference within a single expression, so it is not held past the world it came
// from.
const FrameTime& Clocks() {
    const World* world = World::current();
    return world ? world->time() : kStopped;
}
}  // namespace

float Time::unscaledDeltaTime() { return Clocks().unscaledDeltaTime(); }
float Time::time() { return Clocks().time(); }
float Time::unscaledTime() { return Clocks().unscaledTime(); }
float Time::realtimeSinceStartup() { return Clocks().realtimeSinceStartup(); }
float Time::fixedDeltaTime() { return Clocks().fixedDeltaTime(); }
float Time::timeScale() { return Clocks().timeScale(); }
std::uint64_t Time::frameCount() { return Clocks().frameCount(); }

void Time::SetTimeScale(float scale) {
    if (World* world = World::current()) world->time().SetTimeScale(scale);
}

}  // namespace tessera
