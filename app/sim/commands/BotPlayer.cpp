#include "app/sim/commands/BotPlayer.h"

#include <vector>

#include "app/sim/commands/ContinueAnswer.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// A board without a move is reshuffled by the game once its hint search has looked
// (about a second); the bot waits for that in steps of this length.
constexpr float kReshuffleWaitSeconds = 0.5f;
// Waits for a reshuffle, or swaps that did not count, before the bot gives up on the level.
constexpr int kIdleLimit = 40;
// A won level fires every special piece left, and each may make more; such a closing
// sequence has been seen to run for two and a half minutes of game time.
constexpr float kStillLimitSeconds = 600.0f;
// A player looks at the board a while before each move, a newcomer longer and an expert
// less; on a level against the clock that time counts, elsewhere it changes nothing and is
// not spent.
float ThinkSeconds(BotSkill skill) {
    switch (skill) {
        case BotSkill::Casual:
            return 3.0f;
        case BotSkill::Expert:
            return 1.0f;
        default:
            return 2.0f;
    }
}

}  // namespace

bool BotPlayer::RunUntilStill(HeadlessGame& game) {
    return game.controller().world().RunUntil([&game] { return game.IsStill(); }, kStillLimitSeconds,
                                              kFrameSeconds);
}

void BotPlayer::PlayOut(HeadlessGame& game) {
    PlayUntilStopped(game);
    while (BuyContinue(game)) PlayUntilStopped(game);
}

bool BotPlayer::BuyContinue(HeadlessGame& game) {
    LevelManager& level = game.controller();
    if (continuesLeft_ <= 0 || level.gameStatus() != GameState::PreFailed) return false;
    --continuesLeft_;
    // The bot buys the gems it needs: what it may spend is the number of continues.
    InitScript::Instance().AddGems(level.FailedCost);
    ContinueAnswer::AnswerOffer(game, ContinueAnswer::Choice::Gems);
    if (level.gameStatus() != GameState::Playing) return false;
    ++continuesBought_;
    return true;
}

void BotPlayer::PlayUntilStopped(HeadlessGame& game) {
    LevelManager& level = game.controller();
    int idle = 0;
    // The move count when the last swap was made; a swap that stood has raised it by now.
    int movesAtSwap = -1;
    bool thought = false;
    while (idle < kIdleLimit && RunUntilStill(game) && level.gameStatus() == GameState::Playing) {
        if (movesAtSwap >= 0) idle = level.moveID != movesAtSwap ? 0 : idle + 1;
        movesAtSwap = -1;
        if (level.limitType == LIMIT::TIME && !thought) {
            level.world().RunFor(ThinkSeconds(skill_), kFrameSeconds);
            thought = true;
            continue;
        }
        if (boosts_ && boosts_->UseOne(game)) continue;
        const std::vector<BotSwap> swaps = finder_.Find(level);
        if (swaps.empty()) {
            level.world().RunFor(kReshuffleWaitSeconds, kFrameSeconds);
            ++idle;
            continue;
        }
        const BotSwap& swap = swaps[policy_.Choose(swaps, level.maxRows)];
        movesAtSwap = level.moveID;
        thought = false;
        game.Swipe(swap.col, swap.row, swap.way);
        ++swaps_;
    }
}

}  // namespace tessera
