#pragma once

namespace tessera {

// A source of uniform random integers. An empty range (maxValue <= minValue) yields
// minValue rather than failing, so a caller's off-by-one cannot stop the game.
class IRandom {
public:
    virtual ~IRandom() = default;

    // An integer in minValue ... maxValue - 1.
    virtual int Next(int minValue, int maxValue) = 0;

    // An integer in 0 ... maxValue - 1.
    int Next(int maxValue) { return Next(0, maxValue); }
};

}  // namespace tessera
