#pragma once

#include <vector>

#include "app/sim/commands/LevelLintLocations.h"
#include "app/sim/commands/LevelLintReach.h"
#include "app/sim/commands/LevelLintWarning.h"
#include "model/LevelDefinition.h"

namespace tessera {

// The linter's checks of what lies on the cells: timed bomb cells whose countdown is 0
// (they go off on the first move), block layers that can never be cleared (on a hole or
// under an undestroyable block), a blocks goal without layers or layers on a level of
// another goal, and more bombs at once than the board has cells for.
class LevelLintCells {
public:
    static void Check(const LevelDefinition& level, const LevelLintReach& reach,
                      const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings);
};

}  // namespace tessera
