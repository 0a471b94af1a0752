#pragma once

#include <cstdint>

#include "model/GameState.h"

namespace tessera {

// How the level controller's level ends: the game state, the continue offer's terms, and
// the one moment (a timed bomb going off) when no win/lose check may decide. The limit
// itself is the level's definition (Limit, limitType).
class LevelLimits {
public:
    GameState GameStatus = GameState::Map;
    GameState gameStatus() const { return GameStatus; }

    // The continue offer: its price in gems and what it gives.
    std::int32_t FailedCost = 0;
    std::int32_t ExtraFailedMoves = 5;
    std::int32_t ExtraFailedSecs = 30;

    // A timed bomb ran out and is going off: until its sequence opens the continue offer,
    // no win/lose check decides anything.
    bool bombGoingOff = false;
};

}  // namespace tessera
