#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tessera {

// The sample below which `fraction` of the samples lie (0.5 the median, 0.99 the p99).
inline double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size()));
    return samples[std::min(samples.size() - 1, index)];
}

}  // namespace tessera
