#pragma once

#include <cstddef>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "util/DRandom.h"
#include "util/IRandom.h"

namespace tessera {

// The elements at min(sampleCount, length) distinct positions of `source`, every set of
// positions equally likely (reservoir sampling, one pass). The first sampleCount elements
// are taken without drawing; each later i-th element (counting from 1) replaces entry
// Next(i) when that falls inside the sample.
template <std::ranges::input_range Source>
std::vector<std::ranges::range_value_t<Source>> SampleRandom(Source&& source, int sampleCount,
                                                             IRandom& random) {
    if (sampleCount < 0) {
        throw std::invalid_argument("SampleRandom: sampleCount must not be negative");
    }
    std::vector<std::ranges::range_value_t<Source>> sample;
    int position = 0;
    for (auto&& element : source) {
        ++position;
        if (position <= sampleCount) {
            sample.push_back(element);
            continue;
        }
        const int replaced = random.Next(position);
        if (replaced < sampleCount) {
            sample[static_cast<std::size_t>(replaced)] = element;
        }
    }
    return sample;
}

// One element of `source`, each with equal chance; nothing when the sequence is empty.
template <std::ranges::input_range Source>
std::optional<std::ranges::range_value_t<Source>> RandomItem(Source&& source,
                                                             IRandom& random = DRandom::GlobalRandom()) {
    auto sample = SampleRandom(std::forward<Source>(source), 1, random);
    if (sample.empty()) {
        return std::nullopt;
    }
    return std::move(sample.front());
}

// Puts the elements of `list` in a uniformly random order (Fisher-Yates from the end).
template <std::ranges::random_access_range List>
List& Shuffle(List& list, IRandom& random = DRandom::GlobalRandom()) {
    auto n = std::ranges::ssize(list);
    while (n > 1) {
        const auto picked = random.Next(0, static_cast<int>(n));
        --n;
        std::ranges::swap(std::ranges::begin(list)[picked], std::ranges::begin(list)[n]);
    }
    return list;
}

}  // namespace tessera
