#include "app/sim/commands/BotPolicy.h"

namespace tessera {

namespace {

// The weights of what a casual player looks for; the noise is of the order of one line
// of three, so a clear special or goal move nearly always wins and plain moves are a toss.
constexpr double kPerSpecialFired = 6.0;
constexpr double kPerGoalHit = 2.5;
constexpr double kFourInALine = 5.0;
constexpr double kFiveInALine = 12.0;
constexpr double kCrossing = 6.0;
constexpr double kLowOnTheBoard = 2.0;
constexpr double kNoise = 4.0;

}  // namespace

double BotPolicy::Worth(const BotSwap& swap, int rows) {
    double worth = swap.linedUp + kPerSpecialFired * swap.specialsFired + kPerGoalHit * swap.goalHits;
    if (swap.longestLine == 4) worth += kFourInALine;
    if (swap.longestLine >= 5) worth += kFiveInALine;
    if (swap.crossing) worth += kCrossing;
    if (rows > 1) worth += kLowOnTheBoard * swap.row / (rows - 1);
    return worth;
}

std::size_t BotPolicy::Choose(const std::vector<BotSwap>& swaps, int rows) {
    std::uniform_real_distribution<double> noise(0.0, kNoise);
    std::size_t best = 0;
    double bestWorth = 0.0;
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        const double worth = Worth(swaps[i], rows) + noise(random_);
        if (i == 0 || worth > bestWorth) {
            best = i;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace tessera
