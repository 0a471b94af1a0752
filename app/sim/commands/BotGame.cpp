/*
 * Plays one bot game from start to end and gathers what happened into an Outcome. The recorder and
 * the watch are attached to the game's world before the level starts, and both are finished before
 * their results are read. The end of the game is then pieced together from the controller, the
 * watch and the bot, and LossOf names the reason when it was not won.
 */
#include "app/sim/commands/BotGame.h"

#include <sstream>

#include "app/replay/ReplayRecorder.h"
#include "app/sim/commands/BoostActions.h"
#include "app/sim/commands/BotGoal.h"
#include "app/sim/commands/BotPlayer.h"
#include "app/sim/commands/BotWatch.h"
#include "app/sim/commands/HeadlessGame.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

BotGame::Outcome BotGame::Play(IResources& levels, int level, std::uint64_t seed, const BotPlayStyle& style,
                               const std::function<void(const LevelManager&)>& atEnd, bool record) {
    Outcome outcome;
    outcome.seed = seed;
    HeadlessGame game(levels, seed);
    // The recorder seeds the level with the game's seed, as HeadlessGame does without it.
    ReplayRecorder* recorder = record ? &ReplayRecorder::Attach(game.controller().world(), seed) : nullptr;
    BotWatch& watch = BotWatch::Attach(game.controller().world(), style.watchCells);
    if (style.boosts) {
        std::ostringstream refused;
        // The boosts have to be selected before StartLevel. What is said about a refused one goes
        // into a stream that is not read, so the game just goes on.
        for (const BoostType kind : {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) {
            BoostActions::SelectPreGame(game, kind, refused);
        }
    }
    outcome.loaded = game.StartLevel(level);
    outcome.loadFault = game.controller().levelLoadFault;
    // As the file gives it, before the clock or a boost changes it.
    outcome.limitAtStart = game.controller().Limit;
    BotPlayer bot(seed, style);
    // A level that did not load is not played, but the outcome is still filled in and returned,
    // with `loaded` false and no loss reason.
    if (outcome.loaded) {
        bot.PlayOut(game);
        outcome.swaps = bot.swaps();
    }
    watch.Finish();
    if (recorder != nullptr) {
        recorder->Finish();
        outcome.replay = recorder->replay();
    }
    const LevelManager& controller = game.controller();
    outcome.end = ReplayRecorder::EndOf(controller);
    outcome.won = controller.gameStatus() == GameState::Win;
    outcome.target = controller.target;
    outcome.limitType = controller.limitType;
    outcome.limitLeft = watch.lastStop().limitLeft;
    outcome.goalLeft = watch.lastStop().goalLeft;
    outcome.scoreAtStop = watch.lastStop().score;
    outcome.playSeconds = watch.playSeconds();
    outcome.continues = bot.continuesBought();
    outcome.boosts = bot.boostsUsed();
    const bool stillPlaying = controller.gameStatus() == GameState::Playing;
    // The bot can give up while the level is still running. The watch's last stop does not
    // describe that end, so the controller's present values replace it.
    if (stillPlaying) {
        outcome.limitLeft = controller.Limit;
        outcome.goalLeft = BotGoal::Left(controller);
        outcome.scoreAtStop = LevelManager::Score;
    }
    // LossOf reads `loaded`, `won`, `target` and `goalLeft` from the outcome, so those must be set
    // by now.
    outcome.loss = LossOf(outcome, watch.lastStop().bombWentOff, stillPlaying);
    if (style.watchCells) {
        outcome.cols = controller.maxCols;
        outcome.rows = controller.maxRows;
        outcome.cleared = watch.cleared();
        outcome.goalLeftCells = watch.goalLeftCells();
        // Cells the level has no square for, or an empty one, stay false, which tells them apart
        // from board cells where nothing was cleared.
        outcome.cellsOnBoard.assign(static_cast<std::size_t>(outcome.cols * outcome.rows), false);
        for (int row = 0; row < outcome.rows; ++row) {
            for (int col = 0; col < outcome.cols; ++col) {
                const Square* cell = controller.GetSquare(col, row);
                outcome.cellsOnBoard[static_cast<std::size_t>(controller.CellIndex(col, row))] =
                    cell != nullptr && !cell->IsNone();
            }
        }
    }
    // The reference is good only during this call, since the game is a local of this function.
    if (atEnd) atEnd(controller);
    return outcome;
}

// The first matching reason wins, so a bomb going off counts as Bomb even with the goal met. On a
// collect level with nothing left to collect the loss is ScoreShort; on a score level 100 points
// short it is LimitOut.
BotLoss BotGame::LossOf(const Outcome& outcome, bool bombWentOff, bool stillPlaying) {
    if (!outcome.loaded || outcome.won) return BotLoss::None;
    if (stillPlaying) return BotLoss::Stuck;
    if (bombWentOff) return BotLoss::Bomb;
    // A goal met without the first star's score: on a score level the score is the goal.
    if (outcome.goalLeft == 0 && outcome.target != Target::SCORE) return BotLoss::ScoreShort;
    return BotLoss::LimitOut;
}

}  // namespace tessera
