/*
 * Sorts the outcomes of a batch into counts and lists of values in one pass; the level's own data
 * is simply taken from the last outcome, as the games share one level.
 */
#include "app/sim/commands/BotFigures.h"

#include <algorithm>

namespace tessera {

BotFigures BotFigures::Of(const std::vector<BotGame::Outcome>& outcomes) {
    BotFigures figures;
    for (const BotGame::Outcome& outcome : outcomes) {
        ++figures.games;
        figures.target = outcome.target;
        figures.limitType = outcome.limitType;
        figures.limitAtStart = outcome.limitAtStart;
        // A level not won earns no star, whatever its score reached.
        ++figures.stars[outcome.won ? static_cast<std::size_t>(std::clamp(outcome.end.stars, 1, 3)) : 0];
        figures.scores.push_back(outcome.end.score);
        figures.moves.push_back(outcome.end.moves);
        if (outcome.won) {
            ++figures.wins;
            figures.leftAtWin.push_back(outcome.limitLeft);
            figures.secondsWon.push_back(outcome.playSeconds);
        } else {
            // A game that did not load is not won either and lands under BotLoss::None.
            ++figures.losses[static_cast<std::size_t>(outcome.loss)];
            figures.goalLeftAtLoss.push_back(outcome.goalLeft);
            figures.secondsLost.push_back(outcome.playSeconds);
        }
    }
    return figures;
}

}  // namespace tessera
