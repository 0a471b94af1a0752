#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>

#include "app/sim/commands/BotFigures.h"
#include "app/sim/commands/TuneTargets.h"

namespace tessera {

// "check --curve FOLDER [--runs R] [--seed S] [--jobs J]": a quick pass of the average
// player over every level of the folder (R games each, default 300) that fails when a
// level leaves its targets by more than the 95 % interval of its rates allows: the win rate
// of its kind (CurveFile), three stars on 5-15 % and two or more on 30-50 % of wins, a met
// goal short of the first star in at most 5 % of games, and, against the clock, no lost game
// played past twice the limit. One line a level, "ok" or what is out; exit 1 when any is.
class CurveCheck {
public:
    static int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

    // What of the targets the figures leave, "" when none.
    static std::string Faults(const BotFigures& figures, const TuneTargets& targets);

private:
    static constexpr int kDefaultRuns = 300;
};

}  // namespace tessera
