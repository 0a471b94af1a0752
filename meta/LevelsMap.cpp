#include "meta/LevelsMap.h"

namespace tessera {

// The markers, the character and the player record arrive with the map work; until then
// there is nothing to centre on and nowhere to record.
void LevelsMap::SetCameraToCharacter() {}

void LevelsMap::CompleteLevelInternal(std::int32_t number, std::int32_t stars, std::int32_t score) {
    static_cast<void>(number);
    static_cast<void>(stars);
    static_cast<void>(score);
}

}  // namespace tessera
