#pragma once

#include <array>
#include <vector>

#include "app/sim/commands/BotGame.h"

namespace tessera {

// The counts and values of a batch of games of one level, which the report, the table, the
// tuner and the curve check read.
struct BotFigures {
    int games = 0;
    int wins = 0;
    // Games by the stars they earned; [0] are those not won.
    std::array<int, 4> stars{};
    // Lost games by BotLoss.
    std::array<int, 5> losses{};
    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    int limitAtStart = 0;
    std::vector<double> scores;
    std::vector<double> moves;
    std::vector<double> goalLeftAtLoss;
    std::vector<double> leftAtWin;
    std::vector<double> secondsWon;
    std::vector<double> secondsLost;

    static BotFigures Of(const std::vector<BotGame::Outcome>& outcomes);

    int Lost(BotLoss loss) const { return losses[static_cast<std::size_t>(loss)]; }
    int ThreeStars() const { return stars[3]; }
    int TwoStarsOrMore() const { return stars[2] + stars[3]; }
};

}  // namespace tessera
