#pragma once

#include <cstdint>
#include <optional>

#include "account/OrderedMap.h"

namespace tessera {

// The player record: the purse and the progress on the map. LoginHandler holds the one
// live copy; the economy, the menus, the wheel and the map change its fields in place.
struct User {
    // One unlocked level: stars earned (0 to 3, 0 until won) and the best score.
    struct Level {
        std::int32_t star = 0;
        std::int32_t score = 0;
        bool operator==(const Level&) const = default;
    };

    std::int32_t gem = 0;
    std::int32_t life = 0;
    // Keyed by the level number in decimal ("1", "2", ... "137"); an entry means unlocked.
    // Missing when a stored or cloud text had no map; the controller puts level 1 back.
    std::optional<OrderedMap<Level>> level;

    // The map of a new player: level 1 open and not yet won.
    static OrderedMap<Level> FirstLevelOnly() {
        OrderedMap<Level> levels;
        levels["1"] = Level{};
        return levels;
    }

    bool operator==(const User&) const = default;
};

}  // namespace tessera
