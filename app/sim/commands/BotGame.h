#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/replay/Replay.h"
#include "app/sim/commands/BotLoss.h"
#include "app/sim/commands/BotPlayStyle.h"
#include "model/LIMIT.h"
#include "model/Target.h"
#include "platform/IResources.h"

namespace tessera {

class LevelManager;

// One game of a level played by the bot in a world of its own, recorded as it goes.
class BotGame {
public:
    struct Outcome {
        std::uint64_t seed = 0;
        bool loaded = false;
        // Why the level did not load, as the loader says it.
        std::string loadFault;
        Replay::End end;
        bool won = false;
        int swaps = 0;
        // Only when the game was recorded.
        Replay replay;

        BotLoss loss = BotLoss::None;
        Target target = Target::SCORE;
        LIMIT limitType = LIMIT::MOVES;
        int limitAtStart = 0;
        // Moves or seconds left, and the goal left (BotGoal::Left), when play last stopped.
        int limitLeft = 0;
        int goalLeft = 0;
        // The score then, before a won level's closing sequence adds to it.
        int scoreAtStop = 0;
        double playSeconds = 0.0;
        int continues = 0;
        int boosts = 0;
        // Watched games only: per cell, row by row, pieces cleared on it and what of the
        // goal was left on it at the end.
        int cols = 0;
        int rows = 0;
        std::vector<int> cleared;
        std::vector<int> goalLeftCells;
        std::vector<bool> cellsOnBoard;
    };

    // The run of `seed`: the same seed and style play the same game, recorded or not. Safe to
    // call on several threads at once, each game being its own world, when `levels` is.
    // `atEnd`, when given, sees the level as it ended, before its world goes.
    static Outcome Play(IResources& levels, int level, std::uint64_t seed, const BotPlayStyle& style = {},
                        const std::function<void(const LevelManager&)>& atEnd = {}, bool record = false);

private:
    static BotLoss LossOf(const Outcome& outcome, bool bombWentOff, bool stillPlaying);
};

}  // namespace tessera
