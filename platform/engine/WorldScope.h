#pragma once

namespace tessera {

class World;

// Makes a world the current one of this thread for the scope's lifetime, so the static
// helpers (Time, Input, Random, Log) reach it. Scopes nest; the previous world returns.
class WorldScope {
public:
    explicit WorldScope(World& world);
    ~WorldScope();
    WorldScope(const WorldScope&) = delete;
    WorldScope& operator=(const WorldScope&) = delete;

private:
    World* previous_;
};

}  // namespace tessera
