#pragma once

#include <cstdint>
#include <string>

namespace tessera {

// What the level controller counts towards the goal and the stars: the points each clear
// is worth, the stars earned, and the goal's running counts (the score itself is the
// world's LevelManager::Score).
class LevelGoals {
public:
    std::string popupScore = "Prefabs/PopupScore";
    std::int32_t scoreForItem = 10;
    std::int32_t scoreForBlock = 100;
    std::int32_t scoreForWireBlock = 100;
    std::int32_t scoreForSolidBlock = 100;
    std::int32_t scoreForThrivingBlock = 100;
    std::int32_t TargetScore = 1000;
    std::int32_t stars = 0;
    bool showPopupScores = true;

    // Blocks still to clear on a blocks level.
    std::int32_t targetBlocks = 0;
    int TargetBlocks() const { return targetBlocks; }
    void TargetBlocks(int value) { targetBlocks = value; }

    // Timed bombs still to clear on a bomb level, and those on the board now.
    std::int32_t currentBombsToWinGame = 0;
    std::int32_t currentBombsActive = 0;

    // A collected copy is on its way to the goal panel; copiesInFlight counts them.
    bool ingredientFly = false;
    int copiesInFlight = 0;
};

}  // namespace tessera
