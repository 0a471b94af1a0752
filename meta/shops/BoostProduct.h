#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessera {

// The boost shop's offer for one kind: its picture, its name and text and three packs, each a
// number of boosts for a price in gems.
struct BoostProduct {
    static constexpr int kPacks = 3;

    std::string icon;
    // The boost's name as the player reads it.
    std::string name;
    std::string description;
    std::array<std::int32_t, kPacks> count{};
    std::array<std::int32_t, kPacks> GemPrices{};
};

}  // namespace tessera
