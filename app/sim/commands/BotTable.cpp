/*
 * Turns the figures of many bot games into a Markdown table, a header once and then one row per
 * level. Wins and losses are shares of the games played, but the star columns are shares of the
 * games won. The header and the row are written separately, so a column added to one needs its
 * match in the other at the same place.
 */
#include "app/sim/commands/BotTable.h"

#include <cmath>

#include "app/sim/commands/BotStatistics.h"

namespace tessera {

namespace {

long Percent(double share) { return std::lround(share * 100.0); }

// A dash stands for a share of nothing, so a level without a win shows "-" in its star columns.
// Otherwise 1 hit in 8 games is 12.5, which rounds away from zero to "13".
std::string Share(int hits, int games) {
    return games > 0 ? std::to_string(Percent(double(hits) / games)) : "-";
}

}  // namespace

const char* BotTable::GoalName(Target target) {
    switch (target) {
        case Target::COLLECT:
            return "collect";
        case Target::INGREDIENT:
            return "ingredients";
        case Target::BLOCKS:
            return "blocks";
        case Target::BOMB:
            return "bombs";
        default:
            return "score";
    }
}

void BotTable::PrintHeader(std::ostream& out) {
    out << "| Level | Goal | Limit | Games | Win % (95 %) | 1★ / 2★ / 3★ % of wins | 2★+ % | 3★ % "
           "| Lost: limit / bomb / score % | Goal left at a loss (median) | Left at a win (median) "
           "| Longest lost game (s) |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
}

void BotTable::PrintRow(std::ostream& out, int level, const BotFigures& figures) {
    // The interval is worked out from the raw counts, not from the rounded percentage printed
    // beside it.
    const BotStatistics::Interval win = BotStatistics::Wilson(figures.wins, figures.games);
    const char* unit = figures.limitType == LIMIT::TIME ? " s" : " moves";
    out << "| " << level << " | " << GoalName(figures.target) << " | " << figures.limitAtStart << unit
        << " | " << figures.games << " | " << Share(figures.wins, figures.games) << " (" << Percent(win.low)
        << "–" << Percent(win.high) << ") | " << Share(figures.stars[1], figures.wins) << " / "
        << Share(figures.stars[2], figures.wins) << " / " << Share(figures.stars[3], figures.wins) << " | "
        << Share(figures.TwoStarsOrMore(), figures.wins) << " | " << Share(figures.ThreeStars(), figures.wins)
        << " | " << Share(figures.Lost(BotLoss::LimitOut), figures.games) << " / "
        << Share(figures.Lost(BotLoss::Bomb), figures.games) << " / "
        << Share(figures.Lost(BotLoss::ScoreShort), figures.games) << " | "
        << BotStatistics::Percentile(figures.goalLeftAtLoss, 0.5) << " | "
        << BotStatistics::Percentile(figures.leftAtWin, 0.5) << " | "
        << std::lround(BotStatistics::Percentile(figures.secondsLost, 1.0)) << " |\n";
}

}  // namespace tessera
