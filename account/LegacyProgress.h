#pragma once

#include <cstdint>

#include "account/OrderedMap.h"
#include "account/User.h"

namespace tessera {

class ISettingsStore;

// Progress kept by versions of the game from before the player record, under keys of its
// own: "Lifes", "Gems", and per level "Level.NNN.StarsCount" with "ScoreN". Taken over at
// the first start with a record and deleted once taken. A key holding something other than
// an integer stays where it is, with an error in the log, so nothing of the player's is lost.
class LegacyProgress {
public:
    // "Lifes" into the record's lives and "Gems" into its gems, where present.
    static void TakePurse(ISettingsStore& settings, User& record);
    // Levels 1 to levelCount that have a stars key, in level order; stars clamped to 0..3,
    // a missing score read as 0.
    static OrderedMap<User::Level> TakeLevels(ISettingsStore& settings, std::int32_t levelCount);
};

}  // namespace tessera
