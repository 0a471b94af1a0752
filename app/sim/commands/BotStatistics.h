#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace tessera {

// The figures the bot's reports give of a batch of games.
class BotStatistics {
public:
    struct Interval {
        double low = 0.0;
        double high = 0.0;
    };

    // The 95 % Wilson score interval of `hits` out of `games`; [0, 1] for no games. Unlike
    // the normal approximation it stays inside [0, 1] and is honest near 0 and 1, where
    // level rates often are.
    static Interval Wilson(int hits, int games);
    // {"rate", "low", "high"}, or with "count" first when asked.
    static nlohmann::ordered_json Rate(int hits, int games, bool withCount = false);
    // The value below which the share `fraction` of the values lie (nearest rank); 0 for none.
    static double Percentile(std::vector<double> values, double fraction);
    // {"mean", "spread"}; spread is the standard deviation.
    static nlohmann::ordered_json MeanAndSpread(const std::vector<double>& values);
    // {"median", "p25", "p75", "mean", "spread"}.
    static nlohmann::ordered_json Summary(const std::vector<double>& values);
};

}  // namespace tessera
