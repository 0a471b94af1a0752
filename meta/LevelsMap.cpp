#include "meta/LevelsMap.h"

#include <string>

#include "platform/IResources.h"
#include "platform/engine/World.h"

namespace tessera {

// The markers, the character and the player record arrive with the map work; until then
// there is nothing to centre on and nowhere to record.
void LevelsMap::SetCameraToCharacter() {}

void LevelsMap::CompleteLevelInternal(std::int32_t number, std::int32_t stars, std::int32_t score) {
    static_cast<void>(number);
    static_cast<void>(stars);
    static_cast<void>(score);
}

// Until the map has markers, it offers every level file of an unbroken run from level 1.
std::int32_t LevelsMap::LevelCount(const World& world) {
    IResources& resources = *world.services().resources;
    std::int32_t count = 0;
    while (resources.LoadText("Levels/" + std::to_string(count + 1))) ++count;
    return count;
}

}  // namespace tessera
