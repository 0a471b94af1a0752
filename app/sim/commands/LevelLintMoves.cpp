/*
 * Decides whether a board lets lines form and whether ingredients can get down to an exit. Both
 * checks build on the reach result, which says where pieces come at all, and on the level's
 * blocks. CheckLines looks for three cells in a line and then for a pair to swap.
 * CheckIngredientExits works out from the bottom row upwards which cells lead out, then reports
 * the reached cells that do not.
 */
#include "app/sim/commands/LevelLintMoves.h"

#include <string>
#include <utility>

namespace tessera {

namespace {

SquareTypes BlockAt(const LevelDefinition& level, int col, int row) {
    return level.levelSquaresFile[static_cast<std::size_t>(level.CellIndex(col, row))].block;
}

// A cell that holds a piece once play has cleared what stands on it.
bool HoldsPieces(const LevelDefinition& level, const LevelLintReach& reach, int col, int row) {
    // The bounds come first so that callers may probe past the edge; such a cell counts as holding
    // no piece and Reached is not asked about it.
    return col >= 0 && row >= 0 && col < level.maxCols && row < level.maxRows && reach.Reached(col, row);
}

// A cell whose piece can be dragged: an ordinary cell (a cage holds its piece fast).
bool Swappable(const LevelDefinition& level, const LevelLintReach& reach, int col, int row) {
    return HoldsPieces(level, reach, col, row) && BlockAt(level, col, row) == SquareTypes::EMPTY;
}

bool AnyThreeInALine(const LevelDefinition& level, const LevelLintReach& reach) {
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            // Looking right and down is enough, since a line of three is found from its leftmost
            // or topmost cell.
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (HoldsPieces(level, reach, col, row) && HoldsPieces(level, reach, col + dc, row + dr) &&
                    HoldsPieces(level, reach, col + 2 * dc, row + 2 * dr))
                    return true;
            }
        }
    }
    return false;
}

bool AnySwap(const LevelDefinition& level, const LevelLintReach& reach) {
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            if (!Swappable(level, reach, col, row)) continue;
            // A neighbouring pair is found from its left or upper cell, so the other two
            // directions need no test.
            if (Swappable(level, reach, col + 1, row) || Swappable(level, reach, col, row + 1)) return true;
        }
    }
    return false;
}

}  // namespace

void LevelLintMoves::CheckLines(const LevelDefinition& level, const LevelLintReach& reach,
                                const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings) {
    // A swap is looked for only when three cells in a line exist, so a board gets at most one of
    // these warnings.
    if (!AnyThreeInALine(level, reach)) {
        warnings.push_back(
            {lines.Of({"SIZE "}), "no line can ever form: no three cells in a row or a column hold pieces"});
    } else if (!AnySwap(level, reach)) {
        warnings.push_back(
            {lines.Of({"SIZE "}),
             "no line can ever form: no two neighbouring cells hold pieces that can be swapped"});
    }
}

void LevelLintMoves::CheckIngredientExits(const LevelDefinition& level, const LevelLintReach& reach,
                                          const LevelLintLocations& lines,
                                          std::vector<LevelLintWarning>& warnings) {
    const auto index = [&level](int col, int row) {
        return static_cast<std::size_t>(level.CellIndex(col, row));
    };
    // Falls and slides only go down, so the rows are settled from the bottom up.
    std::vector<bool> leaves(static_cast<std::size_t>(level.maxCols * level.maxRows), false);
    // Counts exits that pieces reach, while `leaves` is filled for playable cells whether reached
    // or not.
    bool anyExit = false;
    for (int row = level.maxRows - 1; row >= 0; --row) {
        for (int col = 0; col < level.maxCols; ++col) {
            if (!reach.Playable(col, row)) continue;
            // Holes are passed over in a fall. On a board of 9 rows, a cell in row 5 with holes in
            // rows 6 to 8 ends with `below` at 9, which makes it an exit.
            int below = row + 1;
            while (below < level.maxRows && BlockAt(level, col, below) == SquareTypes::NONE) ++below;
            const bool exit = below == level.maxRows;
            anyExit = anyExit || (exit && reach.Reached(col, row));
            // Reads `leaves` for a lower row, which the upward loop has already settled; from the
            // top down it would still be false. The bounds are tested before Playable and the
            // index are used.
            const auto leadsOut = [&](int c, int r) {
                return c >= 0 && c < level.maxCols && r < level.maxRows && reach.Playable(c, r) &&
                       leaves[index(c, r)];
            };
            // A cell leads out by its fall or by a slide to either side. If the cell under row 7,
            // column 3 is not playable, but row 8, column 2 is playable and an exit, then row 7,
            // column 3 still leads out.
            leaves[index(col, row)] =
                exit || leadsOut(col, below) || leadsOut(col - 1, row + 1) || leadsOut(col + 1, row + 1);
        }
    }
    if (!anyExit) return;  // told as "no exit" already
    for (int row = 0; row < level.maxRows; ++row) {
        std::string columns;
        for (int col = 0; col < level.maxCols; ++col) {
            // Cells that pieces never reach are left out, as LevelLint's reach check reports those
            // that are playable.
            if (reach.Reached(col, row) && !leaves[index(col, row)])
                columns += (columns.empty() ? "" : ", ") + std::to_string(col);
        }
        if (columns.empty()) continue;
        warnings.push_back({lines.Row(row), "an ingredient in row " + std::to_string(row) + ", column" +
                                                (columns.find(',') != std::string::npos ? "s " : " ") +
                                                columns + " can never come down to an exit"});
    }
}

}  // namespace tessera
