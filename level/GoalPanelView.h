#pragma once

#include "platform/engine/GameObjectHandle.h"

namespace tessera {

class LevelManager;

// Shows a level's goal on a set of goal panels: the two slot icons "Ingr1" and "Ingr2" of
// the ingredients panel, or the blocks, score or bombs panel. The top bar and the pre-play
// panel each have such a set. Two slots that ask for the same colour or ingredient are
// merged into the first, in the level itself, and a single slot's icon takes the middle.
class GoalPanelView {
public:
    struct Panels {
        GameObjectHandle ingredients;
        GameObjectHandle blocks;
        GameObjectHandle score;
        GameObjectHandle bombs;
    };

    // firstIconX and secondIconX: where the two slot icons stand when both show.
    static void Show(LevelManager& level, const Panels& panels, float firstIconX, float secondIconX);
};

}  // namespace tessera
