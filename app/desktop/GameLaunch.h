#pragma once

#include <cstdint>

namespace tessera {

class IClock;
class IResources;
class World;

// Puts the game into a fresh world: the scene "game" registered and asked for, the random
// source seeded. The scene is built at the end of the world's first frame.
class GameLaunch {
public:
    static void Begin(World& world, std::uint64_t seed);
    // A seed that differs from run to run, for players.
    static std::uint64_t SeedFrom(const IClock& clock);
    // Levels are numbered from 1 without gaps; the first missing number ends them.
    static int CountLevels(IResources& resources);
};

}  // namespace tessera
