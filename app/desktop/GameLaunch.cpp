#include "app/desktop/GameLaunch.h"

#include <chrono>
#include <string>

#include "level/GameScene.h"
#include "level/LevelFileReader.h"
#include "platform/IClock.h"
#include "platform/IResources.h"
#include "platform/engine/World.h"

namespace tessera {

void GameLaunch::Begin(World& world, std::uint64_t seed) {
    world.random().Seed(seed);
    GameScene::Register(world);
    world.LoadScene(GameScene::kName);
}

std::uint64_t GameLaunch::SeedFrom(const IClock& clock) {
    const auto sinceEpoch = clock.Now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

int GameLaunch::CountLevels(IResources& resources) {
    int count = 0;
    // As the map counts them: a file too large to be a level is measured, not read.
    const auto found = [&resources](int level) {
        const BoundedText file =
            resources.LoadTextUpTo("Levels/" + std::to_string(level), LevelFileReader::kMaxFileBytes);
        return file.text || file.tooLarge;
    };
    while (found(count + 1)) ++count;
    return count;
}

}  // namespace tessera
