/*
 * Works out which cells a piece can ever get to, by flooding the board downwards. The constructor
 * marks the cells dealt from the top of each column and spreads from them until nothing new turns
 * up; the queries afterwards only read the result.
 */
#include "app/sim/commands/LevelLintReach.h"

#include <utility>

namespace tessera {

LevelLintReach::LevelLintReach(const LevelDefinition& level)
    : level_(level), reached_(static_cast<std::size_t>(level.maxCols * level.maxRows), false) {
    std::vector<std::pair<int, int>> waiting;
    for (int col = 0; col < level.maxCols; ++col) {
        for (int row = 0; row < level.maxRows; ++row) {
            const SquareTypes block = level.levelSquaresFile[Index(col, row)].block;
            // Holes do not end the column, only UNDESTROYABLE does. Cells under it can still be
            // reached diagonally from a neighbouring column.
            if (block == SquareTypes::UNDESTROYABLE) break;  // nothing is dealt below it
            if (Playable(col, row)) {
                reached_[Index(col, row)] = true;
                waiting.emplace_back(col, row);
            }
        }
    }
    while (!waiting.empty()) {
        const auto [col, row] = waiting.back();
        waiting.pop_back();
        Spread(col, row, waiting);
    }
}

bool LevelLintReach::Hole(int col, int row) const {
    return level_.levelSquaresFile[Index(col, row)].block == SquareTypes::NONE;
}

bool LevelLintReach::Playable(int col, int row) const {
    const SquareTypes block = level_.levelSquaresFile[Index(col, row)].block;
    return block != SquareTypes::NONE && block != SquareTypes::UNDESTROYABLE;
}

bool LevelLintReach::AnyCell() const {
    for (int row = 0; row < level_.maxRows; ++row) {
        for (int col = 0; col < level_.maxCols; ++col) {
            if (!Hole(col, row)) return true;
        }
    }
    return false;
}

void LevelLintReach::Spread(int col, int row, std::vector<std::pair<int, int>>& waiting) {
    const auto reach = [&](int c, int r) {
        if (!Playable(c, r) || reached_[Index(c, r)]) return;
        // Marking before queueing lets a cell wait at most once, so the flood ends.
        reached_[Index(c, r)] = true;
        waiting.emplace_back(c, r);
    };
    // A fall passes through holes: from row 2 with holes at 3 and 4 it lands on row 5, if that is
    // playable.
    int below = row + 1;
    while (below < level_.maxRows && Hole(col, below)) ++below;
    if (below < level_.maxRows) reach(col, below);
    if (row + 1 >= level_.maxRows) return;
    // Diagonal steps go exactly one row down and do not pass through holes.
    if (col > 0) reach(col - 1, row + 1);
    if (col + 1 < level_.maxCols) reach(col + 1, row + 1);
}

}  // namespace tessera
