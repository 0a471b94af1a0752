#pragma once

#include "app/sim/commands/BotSkill.h"

namespace tessera {

// How the bot plays a game: its skill, whether it has boosts to use, how many continues it
// may buy, and whether the game's cells are watched for a heat map (which costs time).
struct BotPlayStyle {
    BotSkill skill = BotSkill::Average;
    // A purse of one boost of every kind, used as a player would (BotBoostUse).
    bool boosts = false;
    int continues = 0;
    bool watchCells = false;
};

}  // namespace tessera
