#include "app/desktop/GameLaunch.h"

#include <chrono>
#include <string>

#include "level/GameScene.h"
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
    while (resources.LoadText("Levels/" + std::to_string(count + 1))) ++count;
    return count;
}

}  // namespace tessera
