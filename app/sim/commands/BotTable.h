#pragma once

#include <ostream>

#include "app/sim/commands/BotFigures.h"

namespace tessera {

// The table `bot --all` prints: one Markdown row per level, with the 95 % interval of the
// win rate, the star shares of the games won, why games were lost and how much was left.
class BotTable {
public:
    static void PrintHeader(std::ostream& out);
    static void PrintRow(std::ostream& out, int level, const BotFigures& figures);

    static const char* GoalName(Target target);
};

}  // namespace tessera
