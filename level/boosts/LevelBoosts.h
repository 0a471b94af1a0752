#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"

namespace tessera {

class BoostIcon;

// The level controller's boosts: the pre-game boosts chosen for the level, the armed
// button and the play screen's buttons it locks and unlocks.
class LevelBoosts {
public:
    // Pre-game boosts to place when the level starts.
    std::int32_t BoostColorfullBomb = 0;
    std::int32_t BoostPackage = 0;
    std::int32_t BoostStriped = 0;

    Ref<BoostIcon> emptyBoostIcon;
    Ref<BoostIcon> activatedBoost;
    // Every boost button of the play screen; InGameBoosts names the two limit ones among them.
    std::vector<Ref<BoostIcon>> InGameBoostIcons;
    std::array<GameObjectHandle, 2> InGameBoosts{};
};

}  // namespace tessera
