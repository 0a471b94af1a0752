/*
 * Computes the rates, percentiles and spreads of the reports as pure functions of their arguments,
 * with no state kept between calls. Rate builds on Wilson, and Summary on Percentile and
 * MeanAndSpread.
 */
#include "app/sim/commands/BotStatistics.h"

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

// The normal quantile of a two-sided 95 % interval.
constexpr double kZ = 1.959963984540054;

}  // namespace

// Expects hits between 0 and games; beyond that the square root may be taken of a negative number.
// For 5 hits in 10 games the centre is 0.5 and the interval about 0.24 to 0.76.
BotStatistics::Interval BotStatistics::Wilson(int hits, int games) {
    if (games <= 0) return {0.0, 1.0};
    const double n = games;
    const double p = hits / n;
    const double z2 = kZ * kZ;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // At the ends the bound is exact; rounding would leave a speck such as 1e-18.
    return {hits == 0 ? 0.0 : std::max(0.0, centre - half),
            hits == games ? 1.0 : std::min(1.0, centre + half)};
}

nlohmann::ordered_json BotStatistics::Rate(int hits, int games, bool withCount) {
    const Interval interval = Wilson(hits, games);
    nlohmann::ordered_json rate;
    if (withCount) rate["count"] = hits;
    rate["rate"] = games > 0 ? static_cast<double>(hits) / games : 0.0;
    rate["low"] = interval.low;
    rate["high"] = interval.high;
    return rate;
}

double BotStatistics::Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    // Four values at 0.5 give ceil(2) - 1 = 1, the second smallest. The clamp keeps a fraction of
    // 0 from giving rank -1.
    const auto rank =
        static_cast<std::size_t>(std::clamp(std::ceil(fraction * static_cast<double>(values.size())) - 1.0,
                                            0.0, static_cast<double>(values.size() - 1)));
    // Only the wanted rank is put in place, which is cheaper than a full sort; it reorders the
    // by-value copy, not the caller's data.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

nlohmann::ordered_json BotStatistics::MeanAndSpread(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) sum += value;
    const double mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (const double value : values) squares += (value - mean) * (value - mean);
    // Divides by the count, not the count less one: 2 and 4 have mean 3 and spread 1.
    const double spread = values.empty() ? 0.0 : std::sqrt(squares / static_cast<double>(values.size()));
    return {{"mean", mean}, {"spread", spread}};
}

nlohmann::ordered_json BotStatistics::Summary(const std::vector<double>& values) {
    nlohmann::ordered_json summary = {{"median", Percentile(values, 0.5)},
                                      {"p25", Percentile(values, 0.25)},
                                      {"p75", Percentile(values, 0.75)}};
    summary.update(MeanAndSpread(values));
    return summary;
}

}  // namespace tessera
