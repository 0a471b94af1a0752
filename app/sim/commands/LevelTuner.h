#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/sim/commands/BotFigures.h"
#include "app/sim/commands/BotOptions.h"
#include "app/sim/commands/TuneTargets.h"
#include "platform/IResources.h"

namespace tessera {

// Proposes a level's limit and star thresholds from bot games, trying each in memory:
//  1. the first star: low enough that a met goal is rarely short of it (the score when the
//     goal was met, at its 3rd percentile, from games with a generous limit); on a score
//     level, where the score is the goal, the score that gives the target win rate;
//  2. the limit (other goals): the one whose win rate is nearest the middle of the target,
//     found by bisection (win rates grow with the limit);
//  3. the second and third stars: the scores that the middle of the targets' shares of the
//     games won reach (by default 40 % two stars or more, 10 % three).
// Thresholds only decide when a level ends through the first star, so steps 2 and 3 do
// not disturb what step 1 found.
class LevelTuner {
public:
    struct Proposal {
        int limitType = 0;
        int limit = 0;
        int star1 = 0;
        int star2 = 0;
        int star3 = 0;
        // The level's text with those lines, and the figures of its games.
        std::string text;
        BotFigures figures;
    };

    LevelTuner(IResources& levels, BotOptions options) : levels_(levels), options_(std::move(options)) {}

    // The proposal for the level whose file reads `text`, or nullopt with `fault` when the
    // text does not load.
    std::optional<Proposal> Tune(int level, const std::string& text, const TuneTargets& targets,
                                 std::string& fault) const;

private:
    std::vector<BotGame::Outcome> Play(int level, const std::string& text) const;
    static int FirstStarForMetGoals(const std::vector<BotGame::Outcome>& outcomes);
    static int FirstStarForWinRate(const std::vector<BotGame::Outcome>& outcomes, double winRate);
    int LimitForWinRate(int level, const std::string& text, int type, int start, double winRate) const;

    IResources& levels_;
    BotOptions options_;
};

}  // namespace tessera
