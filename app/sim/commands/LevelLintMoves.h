#pragma once

#include <vector>

#include "app/sim/commands/LevelLintLocations.h"
#include "app/sim/commands/LevelLintReach.h"
#include "app/sim/commands/LevelLintWarning.h"
#include "model/LevelDefinition.h"

namespace tessera {

// The linter's checks of what play can ever do on the board: a board where no line can
// form (no three cells in a row or column hold pieces, or no two neighbours hold pieces
// that can be swapped), and, on ingredient levels, cells from which an ingredient can never
// come down to an exit.
class LevelLintMoves {
public:
    static void CheckLines(const LevelDefinition& level, const LevelLintReach& reach,
                           const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings);
    // Cells pieces reach but from which no fall or slide leads to a column's lowest cell.
    static void CheckIngredientExits(const LevelDefinition& level, const LevelLintReach& reach,
                                     const LevelLintLocations& lines,
                                     std::vector<LevelLintWarning>& warnings);
};

}  // namespace tessera
