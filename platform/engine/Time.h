#pragma once

#include <cstdint>

#include "platform/engine/World.h"

namespace tessera {

// The clocks of the current world (World::current()); zeros when there is none.
class Time {
public:
    // Inline: the rules ask for it in every Update and physics step.
    static float deltaTime() {
        const World* world = World::current();
        return world ? world->time().deltaTime() : 0.0f;
    }
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace tessera
