#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace tessera {

// The level map: markers, the player's character on the last open level, and the record
// of finished levels.
class LevelsMap : public Behaviour {
public:
    // Centres the map camera on the player's character.
    void SetCameraToCharacter();
    // How many levels the map offers, numbered from 1.
    static std::int32_t LevelCount(const World& world);
    // Records a won level's stars and score and redraws the markers.
    static void CompleteLevelInternal(std::int32_t number, std::int32_t stars, std::int32_t score);
};

}  // namespace tessera
