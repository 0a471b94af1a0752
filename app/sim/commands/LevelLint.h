#pragma once

#include <string_view>
#include <vector>

#include "app/sim/commands/LevelLintWarning.h"
#include "model/LevelDefinition.h"

namespace tessera {

// The faults of a level that loads: star thresholds that do not increase, a goal the board
// cannot supply (a collect colour the level does not deal, ingredients that never come or
// cannot leave, a bomb goal without bombs), what lies on the cells (LevelLintCells), a
// board without a cell, playable cells no piece can ever reach, and a board where no line
// can form (LevelLintMoves). Warnings come in the order of those checks.
class LevelLint {
public:
    // `text` is the level file, `level` what it loaded into a fresh definition.
    static std::vector<LevelLintWarning> Check(std::string_view text, const LevelDefinition& level);
};

}  // namespace tessera
