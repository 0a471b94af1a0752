#pragma once

#include <ostream>

#include "model/BoostType.h"

namespace tessera {

class HeadlessGame;

// What a player does with boosts, for the play script: each grants one boost of the kind
// (a run starts with an empty store) and then taps its button as the player would.
class BoostActions {
public:
    // On the map, before the level starts: the start menu's button of the kind is selected
    // (left as it is when already selected). False, with why on `err`, when there is none.
    static bool SelectPreGame(HeadlessGame& game, BoostType kind, std::ostream& err);
    // While playing: the play screen's button of the kind is tapped (left armed when it
    // already is). False, with why on `err`, when the level does not show one (a move level
    // has no extra-time button) or the button refuses the tap.
    static bool Use(HeadlessGame& game, BoostType kind, std::ostream& err);

private:
    static void Grant(BoostType kind);
};

}  // namespace tessera
