/*
 * Checks bombs and block layers, first cell by cell and then against the level's goal. Check walks
 * the board once, has the cell checks add their warnings and sums the layers on the way. The goal
 * check needs that sum and so comes after the walk. The count of cells for bombs makes its own
 * pass, as it depends on which cells pieces reach.
 */
#include "app/sim/commands/LevelLintCells.h"

#include <string>

namespace tessera {

namespace {

std::string Cell(int col, int row) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

bool IsLayer(SquareTypes obstacle) {
    return obstacle == SquareTypes::BLOCK || obstacle == SquareTypes::DOUBLEBLOCK;
}

// A bomb cell's countdown: its "[m]", except on bomb levels, where BOMB MODE deals it.
void CheckBombCell(const LevelDefinition& level, const SquareBlocks& cell, int col, int row,
                   const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings) {
    if (cell.obstacle != SquareTypes::BOMB) return;
    if (level.target == Target::BOMB) {
        // With BOMB MODE present the cell's own countdown is ignored, so a 0 there is no reason to
        // warn on a bomb level.
        if (lines.Has("BOMB MODE ")) return;
        warnings.push_back(
            {lines.Row(row), "the timed bomb at " + Cell(col, row) +
                                 " takes its countdown from BOMB MODE, which the level lacks: it "
                                 "goes off on the first move"});
    } else if (cell.obstacleStack <= 0) {
        warnings.push_back(
            {lines.Row(row), "the timed bomb at " + Cell(col, row) +
                                 " has no countdown (\"[n]\" above 0): it goes off on the first move"});
    }
}

void CheckLayerCell(const SquareBlocks& cell, int col, int row, const LevelLintLocations& lines,
                    std::vector<LevelLintWarning>& warnings) {
    // A layer is an obstacle stored beside the cell's block, so one cell can hold both, and the
    // block decides whether the layer can be cleared.
    if (!IsLayer(cell.obstacle)) return;
    if (cell.block == SquareTypes::NONE) {
        warnings.push_back(
            {lines.Row(row), "a block layer on the hole at " + Cell(col, row) + " is never cleared"});
    } else if (cell.block == SquareTypes::UNDESTROYABLE) {
        warnings.push_back({lines.Row(row), "a block layer under the undestroyable block at " +
                                                Cell(col, row) + " is never cleared"});
    }
}

// `layers` is the sum over the whole board, including layers that CheckLayerCell has warned about.
// A blocks goal whose one layer lies on a hole thus gets the cell warning but not "met at once".
void CheckLayerGoal(const LevelDefinition& level, int layers, const LevelLintLocations& lines,
                    std::vector<LevelLintWarning>& warnings) {
    const bool blocksGoal = level.target == Target::BLOCKS;
    if (blocksGoal && layers == 0) {
        warnings.push_back(
            {lines.Of({"MODE"}), "a blocks goal on a board without block layers: it is met at once"});
    } else if (!blocksGoal && layers > 0) {
        warnings.push_back(
            {lines.Of({"MODE"}), std::to_string(layers) + " block layers on a level whose goal is " +
                                     std::string(ToString(level.target)) + ": they count for nothing"});
    }
}

// A bomb is a plain piece made a bomb, so it needs a cell that holds a piece.
void CheckBombsAtOnce(const LevelDefinition& level, const LevelLintReach& reach,
                      const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings) {
    // A bomb level without BOMB MODE is already reported by LevelLint's goal check, and there is
    // no requested number to compare.
    if (level.target != Target::BOMB || !lines.Has("BOMB MODE ")) return;
    int cells = 0;
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const SquareTypes block =
                level.levelSquaresFile[static_cast<std::size_t>(level.CellIndex(col, row))].block;
            // Being reached is not enough: the block must be EMPTY or WIREBLOCK, the kinds taken
            // here to hold a piece. Cells with other blocks are left out even if pieces get there
            // later.
            if (reach.Reached(col, row) && (block == SquareTypes::EMPTY || block == SquareTypes::WIREBLOCK))
                ++cells;
        }
    }
    // An exact fit passes: 4 bombs at once on 4 cells is fine, 5 is warned about.
    if (level.bombsActiveAtOnce <= cells) return;
    warnings.push_back({lines.Of({"BOMB MODE "}), "BOMB MODE asks for " +
                                                      std::to_string(level.bombsActiveAtOnce) +
                                                      " bombs at once, but the board has " +
                                                      std::to_string(cells) + " cells for them"});
}

}  // namespace

void LevelLintCells::Check(const LevelDefinition& level, const LevelLintReach& reach,
                           const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings) {
    int layers = 0;
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const SquareBlocks& cell =
                level.levelSquaresFile[static_cast<std::size_t>(level.CellIndex(col, row))];
            // A cell has one obstacle, either a bomb or a layer, so at most one of these two
            // checks warns about it. Going row by row keeps the warnings in file order.
            CheckBombCell(level, cell, col, row, lines, warnings);
            CheckLayerCell(cell, col, row, lines, warnings);
            // A double block counts as two layers, so three single and two double blocks make 7.
            layers += cell.obstacle == SquareTypes::BLOCK         ? 1
                      : cell.obstacle == SquareTypes::DOUBLEBLOCK ? 2
                                                                  : 0;
        }
    }
    CheckLayerGoal(level, layers, lines, warnings);
    CheckBombsAtOnce(level, reach, lines, warnings);
}

}  // namespace tessera
