#include "app/sim/commands/BotReport.h"

#include <algorithm>
#include <cmath>

namespace tessera {

nlohmann::ordered_json BotReport::MeanAndSpread(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) sum += value;
    const double mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    const double spread = values.empty() ? 0.0 : std::sqrt(squares / static_cast<double>(values.size()));
    return {{"mean", mean}, {"spread", spread}};
}

nlohmann::ordered_json BotReport::Build(int level, int jobs, const std::vector<BotGame::Outcome>& outcomes,
                                        double seconds) {
    int wins = 0;
    long swaps = 0;
    std::vector<int> stars(4, 0);
    std::vector<double> scores;
    std::vector<double> moves;
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const BotGame::Outcome& outcome : outcomes) {
        wins += outcome.won ? 1 : 0;
        swaps += outcome.swaps;
        // A level not won earns no star, whatever its score reached.
        ++stars[outcome.won ? static_cast<std::size_t>(std::clamp(outcome.end.stars, 1, 3)) : 0];
        scores.push_back(outcome.end.score);
        moves.push_back(outcome.end.moves);
        runs.push_back({{"seed", outcome.seed},
                        {"state", outcome.end.state},
                        {"stars", outcome.end.stars},
                        {"score", outcome.end.score},
                        {"moves", outcome.end.moves}});
    }
    const double games = static_cast<double>(outcomes.size());
    nlohmann::ordered_json report;
    report["level"] = level;
    report["runs"] = outcomes.size();
    report["jobs"] = jobs;
    report["winRate"] = games > 0 ? wins / games : 0.0;
    // Games by the stars they earned; "0" are those not won.
    report["stars"] = {{"0", stars[0]}, {"1", stars[1]}, {"2", stars[2]}, {"3", stars[3]}};
    report["score"] = MeanAndSpread(scores);
    report["movesUsed"] = MeanAndSpread(moves);
    report["seconds"] = seconds;
    report["gamesPerSecond"] = seconds > 0 ? games / seconds : 0.0;
    report["swapsPerSecond"] = seconds > 0 ? static_cast<double>(swaps) / seconds : 0.0;
    report["games"] = std::move(runs);
    return report;
}

}  // namespace tessera
