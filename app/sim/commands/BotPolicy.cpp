#include "app/sim/commands/BotPolicy.h"

namespace tessera {

namespace {

// The weights of what a player looks for; the average player's noise is of the order of one
// line of three, so a clear special or goal move nearly always wins and plain moves are a toss.
constexpr double kPerSpecialFired = 6.0;
constexpr double kPerGoalHit = 2.5;
constexpr double kFourInALine = 5.0;
constexpr double kFiveInALine = 12.0;
constexpr double kCrossing = 6.0;
constexpr double kLowOnTheBoard = 2.0;
constexpr double kNoise = 4.0;
// A casual player weighs loosely enough to pass over a four in a line now and then.
constexpr double kCasualNoise = 12.0;
// A newcomer follows the goal less closely than the others (it does not yet count down the
// bombs or see which pieces the goal panel asks for at a glance) and does not yet know what
// a four, a five or a crossing makes.
constexpr double kCasualGoalShare = 0.5;
constexpr double kCasualShapeShare = 0.3;
// An expert keeps the goal in view more than anyone.
constexpr double kExpertGoalShare = 1.5;
// An expert only breaks ties.
constexpr double kExpertNoise = 0.5;
// A casual player sees every swap on the bottom row and this share of those on the top row.
constexpr double kCasualTopRowNoticed = 0.2;
// What an expert makes of a foreseen cascade: each piece is worth one lined up now, less
// for being uncertain; goal pieces in it count as goal hits.
constexpr double kPerCascadePiece = 0.8;

}  // namespace

double BotPolicy::Worth(const BotSwap& swap, int rows, BotSkill skill) {
    const double goalShare = skill == BotSkill::Casual   ? kCasualGoalShare
                             : skill == BotSkill::Expert ? kExpertGoalShare
                                                         : 1.0;
    double worth =
        swap.linedUp + kPerSpecialFired * swap.specialsFired + goalShare * kPerGoalHit * swap.goalHits;
    const double shapeShare = skill == BotSkill::Casual ? kCasualShapeShare : 1.0;
    if (swap.longestLine == 4) worth += shapeShare * kFourInALine;
    if (swap.longestLine >= 5) worth += shapeShare * kFiveInALine;
    if (swap.crossing) worth += shapeShare * kCrossing;
    if (rows > 1) worth += kLowOnTheBoard * swap.row / (rows - 1);
    if (skill == BotSkill::Expert) {
        worth += kPerCascadePiece * swap.cascadeCleared + goalShare * kPerGoalHit * swap.cascadeGoalHits;
    }
    return worth;
}

bool BotPolicy::Noticed(const BotSwap& swap, int rows) {
    const double low = rows > 1 ? static_cast<double>(swap.row) / (rows - 1) : 1.0;
    const double chance = kCasualTopRowNoticed + (1.0 - kCasualTopRowNoticed) * low;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

std::size_t BotPolicy::Choose(const std::vector<BotSwap>& swaps, int rows) {
    const double spread = skill_ == BotSkill::Casual   ? kCasualNoise
                          : skill_ == BotSkill::Expert ? kExpertNoise
                                                       : kNoise;
    noticed_.clear();
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        if (skill_ != BotSkill::Casual || Noticed(swaps[i], rows)) noticed_.push_back(i);
    }
    // A casual player who sees nothing looks again, at the whole board.
    if (noticed_.empty()) {
        for (std::size_t i = 0; i < swaps.size(); ++i) noticed_.push_back(i);
    }
    std::uniform_real_distribution<double> noise(0.0, spread);
    std::size_t best = noticed_.front();
    double bestWorth = 0.0;
    for (std::size_t n = 0; n < noticed_.size(); ++n) {
        const std::size_t i = noticed_[n];
        const double worth = Worth(swaps[i], rows, skill_) + noise(random_);
        if (n == 0 || worth > bestWorth) {
            best = i;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace tessera
