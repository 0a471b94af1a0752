#include "level/LevelManager.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Several checks may be under way at once (the cascade's end, arriving copies, the
// countdown). A level ends once: only a check that still finds the game in play, its limit
// out and no bomb going off decides, so one pre-win sequence or one continue offer starts.
// The last move decides only once it has run its course, so a goal its own cascade meets
// wins; a continue taken meanwhile gave the level a new limit, and the waiting check leaves it.
Routine DecideWhenLimitIsOut(LevelManager& level) {
    co_await WaitForEndOfFrame{};
    co_await WaitUntil{[&level] { return level.gameStatus() != GameState::Playing || level.MoveHasEnded(); }};
    if (level.gameStatus() != GameState::Playing || level.bombGoingOff || level.Limit > 0) co_return;
    level.Limit = 0;
    const bool won =
        LevelManager::Score >= level.star1 && (level.target == Target::SCORE || level.IsGoalMet());
    level.gameStatus(won ? GameState::PreWinAnimations : GameState::PreFailed);
}

}  // namespace

// A goal met below the first star does not end the level early: it ends when the limit
// runs out, and then as a failure.
void LevelManager::CheckWinLose() {
    if (bombGoingOff) return;
    if (Limit > 0) {
        if (GameStatus == GameState::Playing && IsGoalMet() && Score >= star1) {
            gameStatus(GameState::PreWinAnimations);
        }
        return;
    }
    StartCoroutine(DecideWhenLimitIsOut(*this));
}

bool LevelManager::MoveHasEnded() const {
    return !DragBlocked() && copiesInFlight == 0 && IsAllDestoyFinished() && IsAllItemsFallDown();
}

bool LevelManager::IsGoalMet() const {
    switch (target) {
        case Target::BOMB:
            return currentBombsToWinGame >= bombsToWinGame;
        case Target::BLOCKS:
            return targetBlocks <= 0;
        case Target::COLLECT:
        case Target::INGREDIENT:
            return ingrCountTarget[0] <= 0 && ingrCountTarget[1] <= 0;
        case Target::SCORE:
            break;
    }
    return false;
}

}  // namespace tessera
