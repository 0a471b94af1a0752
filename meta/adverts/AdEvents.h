#pragma once

#include <cstdint>

#include "meta/adverts/AdType.h"
#include "model/GameState.h"

namespace tessera {

// One interstitial rule: show `adType` on every `everyLevel`-th entry into `gameEvent`.
struct AdEvents {
    GameState gameEvent = GameState::Map;
    AdType adType = AdType::PrimaryInterstitial;
    // 1 or more.
    std::int32_t everyLevel = 1;
    // Entries counted so far in this run; not stored.
    std::int32_t calls = 0;
};

}  // namespace tessera
