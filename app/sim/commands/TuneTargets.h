#pragma once

namespace tessera {

// The rates a level is tuned to, as shares: the player's win rate, and of the games won
// those with three stars and with two or more.
struct TuneTargets {
    double winLow = 0.60;
    double winHigh = 0.90;
    double threeStarsLow = 0.05;
    double threeStarsHigh = 0.15;
    double twoStarsLow = 0.30;
    double twoStarsHigh = 0.50;
    // Of all games, those whose goal was met below the first star's score.
    double scoreShortHigh = 0.05;

    static TuneTargets Normal() { return {}; }
    static TuneTargets Hard() {
        TuneTargets targets;
        targets.winLow = 0.30;
        targets.winHigh = 0.50;
        return targets;
    }
    // The win rate the tuner aims at within the band; the middle unless set (0).
    double winAim = 0.0;

    // The first level, where the game teaches its first move: nearly nobody loses it.
    static TuneTargets Tutorial() {
        TuneTargets targets;
        targets.winLow = 0.90;
        targets.winHigh = 1.00;
        return targets;
    }
    double WinCentre() const { return winAim > 0.0 ? winAim : (winLow + winHigh) / 2.0; }
    double TwoStarsCentre() const { return (twoStarsLow + twoStarsHigh) / 2.0; }
    double ThreeStarsCentre() const { return (threeStarsLow + threeStarsHigh) / 2.0; }
};

}  // namespace tessera
