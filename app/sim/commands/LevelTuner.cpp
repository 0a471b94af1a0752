#include "app/sim/commands/LevelTuner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/BotStatistics.h"
#include "app/sim/commands/LevelFileLines.h"
#include "app/sim/commands/LevelTextOverride.h"
#include "level/LevelFileReader.h"

namespace tessera {

namespace {

// Scores move in steps of ten points.
constexpr int kScoreStep = 10;
// A met goal short of the first star's score, in this share of goal-met games at most.
constexpr double kMetGoalShortShare = 0.03;
// How much longer than the file's limit the first star is measured with.
constexpr double kGenerousLimit = 1.5;
// How far below the rate at the longest limit tried a levelled-off rate may stay.
constexpr double kLevelledOff = 0.02;
constexpr int kFewestMoves = 3;
constexpr int kMostMoves = 200;
constexpr int kSecondsStep = 5;
constexpr int kFewestSeconds = 20;
constexpr int kMostSeconds = 900;

int FloorToStep(double score) {
    return std::max(0, static_cast<int>(std::floor(score / kScoreStep)) * kScoreStep);
}

// The score that the share `share` of the values reach or pass.
int ScoreReachedBy(std::vector<double> scores, double share) {
    if (scores.empty()) return 0;
    std::sort(scores.begin(), scores.end(), std::greater<>());
    const auto count = static_cast<std::size_t>(std::lround(share * static_cast<double>(scores.size())));
    if (count == 0) return FloorToStep(scores.front()) + kScoreStep;
    return FloorToStep(scores[count - 1]);
}

double WinRate(const std::vector<BotGame::Outcome>& outcomes) {
    const auto wins = std::count_if(outcomes.begin(), outcomes.end(), [](const auto& o) { return o.won; });
    return outcomes.empty() ? 0.0 : static_cast<double>(wins) / static_cast<double>(outcomes.size());
}

}  // namespace

std::vector<BotGame::Outcome> LevelTuner::Play(int level, const std::string& text) const {
    LevelTextOverride tried(levels_, level, text);
    return BotCommand::PlayAll(options_, level, tried);
}

int LevelTuner::FirstStarForMetGoals(const std::vector<BotGame::Outcome>& outcomes) {
    std::vector<double> scores;
    for (const BotGame::Outcome& outcome : outcomes) {
        if (outcome.won) scores.push_back(outcome.scoreAtStop);
    }
    return scores.empty() ? 0 : FloorToStep(BotStatistics::Percentile(scores, kMetGoalShortShare));
}

int LevelTuner::FirstStarForWinRate(const std::vector<BotGame::Outcome>& outcomes, double winRate) {
    std::vector<double> scores;
    for (const BotGame::Outcome& outcome : outcomes) {
        // A game lost to a bomb is lost whatever the threshold.
        const bool couldWin = outcome.loss != BotLoss::Bomb && outcome.loss != BotLoss::Stuck;
        scores.push_back(couldWin ? outcome.scoreAtStop : -1.0);
    }
    return std::max(kScoreStep, ScoreReachedBy(scores, winRate));
}

int LevelTuner::LimitForWinRate(int level, const std::string& text, int type, int start,
                                double winRate) const {
    const int step = type == 1 ? kSecondsStep : 1;
    const int fewest = type == 1 ? kFewestSeconds : kFewestMoves;
    const int most = type == 1 ? kMostSeconds : kMostMoves;
    const auto snap = [&](double limit) {
        return std::clamp(static_cast<int>(std::lround(limit / step)) * step, fewest, most);
    };
    std::map<int, double> rates;
    const auto rate = [&](int limit) {
        const auto known = rates.find(limit);
        if (known != rates.end()) return known->second;
        return rates[limit] = WinRate(Play(level, LevelFileLines::WithLimit(text, type, limit)));
    };
    // A limit that wins less often than asked (low) and one that wins at least as often (high).
    int low = snap(start);
    int high = low;
    while (rate(high) < winRate && high < most) high = snap(high * 1.5 + step);
    // The rate levels off below the target (timed bombs going off, say): the shortest limit
    // that comes near where it levels off.
    if (rate(high) < winRate) {
        if (rate(high) - kLevelledOff <= 0.0) return high;
        winRate = rate(high) - kLevelledOff;
    }
    low = high;
    while (rate(low) >= winRate && low > fewest) low = snap(low / 1.5);
    if (rate(low) >= winRate) return low;
    while (high - low > step) {
        const int middle = snap((low + high) / 2.0);
        if (middle == low || middle == high) break;
        (rate(middle) >= winRate ? high : low) = middle;
    }
    return winRate - rate(low) < rate(high) - winRate ? low : high;
}

std::optional<LevelTuner::Proposal> LevelTuner::Tune(int level, const std::string& text,
                                                     const TuneTargets& targets, std::string& fault) const {
    LevelDefinition definition;
    if (const auto error =
            LevelFileReader::ProcessGameDataFromString(text, definition, "Levels/" + std::to_string(level))) {
        fault = error->ToString();
        return std::nullopt;
    }
    Proposal proposal;
    proposal.limitType = definition.limitType == LIMIT::TIME ? 1 : 0;
    proposal.limit = definition.Limit;
    const auto withStar1 = [&](int star1) {
        return LevelFileLines::WithStars(text, star1, star1 + kScoreStep, star1 + 2 * kScoreStep);
    };
    if (definition.target == Target::SCORE) {
        proposal.star1 = FirstStarForWinRate(Play(level, withStar1(0)), targets.WinCentre());
    } else {
        const double step = proposal.limitType == 1 ? kSecondsStep : 1;
        const int generous = static_cast<int>(std::lround(definition.Limit * kGenerousLimit / step) * step);
        proposal.star1 = FirstStarForMetGoals(
            Play(level, LevelFileLines::WithLimit(withStar1(0), proposal.limitType, generous)));
        proposal.limit = LimitForWinRate(level, withStar1(proposal.star1), proposal.limitType,
                                         definition.Limit, targets.WinCentre());
    }
    const std::string limited =
        LevelFileLines::WithLimit(withStar1(proposal.star1), proposal.limitType, proposal.limit);
    std::vector<double> winScores;
    for (const BotGame::Outcome& outcome : Play(level, limited)) {
        if (outcome.won) winScores.push_back(outcome.end.score);
    }
    proposal.star2 =
        std::max(ScoreReachedBy(winScores, targets.TwoStarsCentre()), proposal.star1 + kScoreStep);
    proposal.star3 =
        std::max(ScoreReachedBy(winScores, targets.ThreeStarsCentre()), proposal.star2 + kScoreStep);
    proposal.text = LevelFileLines::WithStars(limited, proposal.star1, proposal.star2, proposal.star3);
    proposal.figures = BotFigures::Of(Play(level, proposal.text));
    return proposal;
}

}  // namespace tessera
