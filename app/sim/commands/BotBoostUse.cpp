/*
 * Spends at most one boost per call: extra moves or time at the last moment, or else a bomb on a
 * piece that calls for it. Each attempt clears its own flag beforehand, so a refused boost is not
 * tried again on the next call, while used_ counts only those that worked.
 */
#include "app/sim/commands/BotBoostUse.h"

#include <sstream>

#include "app/sim/commands/BoostActions.h"
#include "app/sim/commands/BotGoal.h"
#include "app/sim/commands/HeadlessGame.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

namespace {

// Seconds left on a level against the clock when the extra time is taken.
constexpr int kLastSeconds = 5;

}  // namespace

bool BotBoostUse::UseOne(HeadlessGame& game) { return UseExtraLimit(game) || UseBomb(game); }

bool BotBoostUse::UseExtraLimit(HeadlessGame& game) {
    const LevelManager& level = game.controller();
    // Moves are tested for exactly 1 left, seconds for 5 or fewer: at 2 moves or 6 seconds it is
    // still too early.
    const bool lastMoment = level.limitType == LIMIT::MOVES ? level.Limit == 1 : level.Limit <= kLastSeconds;
    if (!extraLimit_ || !lastMoment || BotGoal::Won(level)) return false;
    extraLimit_ = false;
    std::ostringstream refused;
    const BoostType kind = level.limitType == LIMIT::MOVES ? BoostType::ExtraMoves : BoostType::ExtraTime;
    if (!BoostActions::Use(game, kind, refused)) return false;
    ++used_;
    game.RunUntilStill();
    return true;
}

bool BotBoostUse::UseBomb(HeadlessGame& game) {
    const LevelManager& level = game.controller();
    if (!bomb_) return false;
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const Square* cell = level.GetSquare(col, row);
            const Item* piece = cell ? cell->item.get() : nullptr;
            if (!piece || piece->destroying || piece->currentType != ItemsTypes::BOMB || piece->stack > 1)
                continue;
            // Cleared only once a fitting piece is found, so a board without one leaves the bomb
            // for a later call.
            bomb_ = false;
            std::ostringstream refused;
            if (!BoostActions::Use(game, BoostType::Bomb, refused)) return false;
            // A press on the piece fires the armed bomb.
            game.Swipe(col, row, Vector2{});
            ++used_;
            game.RunUntilStill();
            return true;
        }
    }
    return false;
}

}  // namespace tessera
