/*
 * Turns the outcomes of a batch into ordered JSON, so the keys come out in the order they are
 * written here. Build makes one pass over the outcomes for the per-game entries and the swap
 * total, then takes the grouped figures from BotFigures and hands them to BotStatistics for rates,
 * means and percentiles. Empty groups still yield numbers, as the divisions here and the
 * BotStatistics functions used cover the case of no games.
 */
#include "app/sim/commands/BotReport.h"

#include "app/sim/commands/BotFigures.h"
#include "app/sim/commands/BotStatistics.h"

namespace tessera {

namespace {

// What the goal left at a loss is counted in.
const char* GoalUnit(Target target) {
    // The default covers every target not named above it, so a target added later is reported in
    // points until it gets a case of its own.
    switch (target) {
        case Target::COLLECT:
            return "pieces";
        case Target::INGREDIENT:
            return "ingredients";
        case Target::BLOCKS:
            return "layers";
        case Target::BOMB:
            return "bombs";
        default:
            return "points";
    }
}

}  // namespace

nlohmann::ordered_json BotReport::Game(const BotGame::Outcome& outcome) {
    // A list made only of pairs that start with a string becomes a JSON object, not an array.
    return {{"seed", outcome.seed},
            {"state", outcome.end.state},
            {"stars", outcome.end.stars},
            {"score", outcome.end.score},
            {"moves", outcome.end.moves},
            {"loss", ToString(outcome.loss)},
            {"goalLeft", outcome.goalLeft},
            {"limitLeft", outcome.limitLeft},
            {"gameSeconds", outcome.playSeconds},
            {"continues", outcome.continues},
            {"boosts", outcome.boosts}};
}

nlohmann::ordered_json BotReport::Build(int level, int jobs, const std::vector<BotGame::Outcome>& outcomes,
                                        double seconds, const BotPlayStyle& style) {
    // Swaps are summed here from the outcomes themselves; they serve only the swapsPerSecond
    // figure and are not part of a game's own entry.
    long swaps = 0;
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const BotGame::Outcome& outcome : outcomes) {
        swaps += outcome.swaps;
        runs.push_back(Game(outcome));
    }
    const BotFigures figures = BotFigures::Of(outcomes);
    // Held as a double so that the divisions below keep their fraction: 3 wins in 4 games give
    // 0.75, not 0.
    const double games = figures.games;
    const auto& stars = figures.stars;
    nlohmann::ordered_json report;
    report["level"] = level;
    report["runs"] = outcomes.size();
    report["jobs"] = jobs;
    report["winRate"] = games > 0 ? figures.wins / games : 0.0;
    // Games by the stars they earned; "0" are those not won.
    report["stars"] = {{"0", stars[0]}, {"1", stars[1]}, {"2", stars[2]}, {"3", stars[3]}};
    report["score"] = BotStatistics::MeanAndSpread(figures.scores);
    report["movesUsed"] = BotStatistics::MeanAndSpread(figures.moves);
    report["seconds"] = seconds;
    // Measured against the wall time of the whole batch, so more jobs can raise it; a batch timed
    // at zero reports 0 instead of dividing by zero.
    report["gamesPerSecond"] = seconds > 0 ? games / seconds : 0.0;
    report["swapsPerSecond"] = seconds > 0 ? static_cast<double>(swaps) / seconds : 0.0;
    report["skill"] = ToString(style.skill);
    report["boosts"] = style.boosts;
    report["continues"] = style.continues;
    // Every rate with its 95 % interval; star shares are of the games won.
    report["rates"] = {{"win", BotStatistics::Rate(figures.wins, figures.games)},
                       {"threeStarsOfWins", BotStatistics::Rate(figures.ThreeStars(), figures.wins)},
                       {"twoStarsOrMoreOfWins", BotStatistics::Rate(figures.TwoStarsOrMore(), figures.wins)}};
    // Why games were lost, each as a share of all games.
    nlohmann::ordered_json losses;
    for (const BotLoss loss : {BotLoss::LimitOut, BotLoss::Bomb, BotLoss::ScoreShort, BotLoss::Stuck}) {
        // The last argument puts the bare count before the rate. The divisor is all games, not the
        // lost ones: 5 stuck games out of 20 give 0.25.
        losses[std::string(ToString(loss))] = BotStatistics::Rate(figures.Lost(loss), figures.games, true);
    }
    report["losses"] = losses;
    const char* limitUnit = figures.limitType == LIMIT::TIME ? "seconds" : "moves";
    report["goalLeftAtLoss"] = BotStatistics::Summary(figures.goalLeftAtLoss);
    // The unit is added to the object Summary has just stored, so the line that assigns the
    // summary has to come first or it would overwrite the unit.
    report["goalLeftAtLoss"]["unit"] = GoalUnit(figures.target);
    report["leftAtWin"] = BotStatistics::Summary(figures.leftAtWin);
    report["leftAtWin"]["unit"] = limitUnit;
    nlohmann::ordered_json percentiles;
    for (const int percent : {10, 25, 50, 75, 90}) {
        // The keys are the whole percentages as text ("10", "25"), while Percentile takes a share,
        // hence the division by 100.0.
        percentiles[std::to_string(percent)] = BotStatistics::Percentile(figures.scores, percent / 100.0);
    }
    report["scorePercentiles"] = percentiles;
    // Game seconds in play (not the closing sequence of a win nor the continue offer).
    const auto timeSummary = [](const std::vector<double>& values) {
        nlohmann::ordered_json summary = BotStatistics::Summary(values);
        summary["p90"] = BotStatistics::Percentile(values, 0.9);
        // A share of 1.0 picks the last rank, which is the largest value.
        summary["max"] = BotStatistics::Percentile(values, 1.0);
        return summary;
    };
    report["gameSeconds"] = {{"won", timeSummary(figures.secondsWon)},
                             {"lost", timeSummary(figures.secondsLost)}};
    // The moved array is left unspecified, so nothing may read runs after this.
    report["games"] = std::move(runs);
    return report;
}

}  // namespace tessera
