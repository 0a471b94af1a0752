/*
 * Reads the level's counters for its kind of target and reduces them to one number that is 0 once
 * the goal is met.
 */
#include "app/sim/commands/BotGoal.h"

#include <algorithm>

#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

int BotGoal::Left(const LevelManager& level) {
    switch (level.target) {
        case Target::BOMB:
            return std::max(0, level.bombsToWinGame - level.currentBombsToWinGame);
        case Target::BLOCKS:
            return std::max(0, level.targetBlocks);
        case Target::COLLECT:
        case Target::INGREDIENT:
            // Each count is clamped by itself so that a surplus cannot hide a shortage: -2 and 3
            // leave 3, not 1.
            return std::max(0, level.ingrCountTarget[0]) + std::max(0, level.ingrCountTarget[1]);
        default:
            return std::max(0, level.star1 - LevelManager::Score);
    }
}

int BotGoal::LayersOn(const Square& cell) {
    const bool topIsObstacle = cell.type == SquareTypes::WIREBLOCK || cell.type == SquareTypes::SOLIDBLOCK ||
                               cell.type == SquareTypes::UNDESTROYABLE || cell.type == SquareTypes::THRIVING;
    // Three entries under a WIREBLOCK type give 2 layers; an empty list gives 0.
    return std::max(0, static_cast<int>(cell.block.size()) - (topIsObstacle ? 1 : 0));
}

bool BotGoal::Won(const LevelManager& level) {
    return Left(level) == 0 && LevelManager::Score >= level.star1;
}

}  // namespace tessera
