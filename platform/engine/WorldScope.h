#pragma once

#include "platform/engine/World.h"

namespace tessera {

// Makes a world the current one of this thread for the scope's lifetime, so the static
// helpers (Time, Input, Random, Log) reach it. Scopes nest; the previous world returns.
// Inline: the world opens one for every change of parent, message and routine start.
class WorldScope {
public:
    explicit WorldScope(World& world) : previous_(World::threadCurrent_) { World::threadCurrent_ = &world; }
    ~WorldScope() { World::threadCurrent_ = previous_; }
    WorldScope(const WorldScope&) = delete;
    WorldScope& operator=(const WorldScope&) = delete;

private:
    World* previous_;
};

}  // namespace tessera
