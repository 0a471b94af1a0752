#pragma once

#include <vector>

#include "model/LevelDefinition.h"

namespace tessera {

// Which cells of a level pieces can ever come to. New pieces are dealt into any empty cell
// with no block above it in its column; pieces fall straight down (over holes) and slide
// one column aside into the row below. Wire cages, solid and thriving blocks give way in
// time; undestroyable blocks and holes never do.
class LevelLintReach {
public:
    explicit LevelLintReach(const LevelDefinition& level);

    // A cell that is neither a hole nor an undestroyable block.
    bool Playable(int col, int row) const;
    bool Reached(int col, int row) const { return reached_[Index(col, row)]; }
    bool AnyCell() const;

private:
    std::size_t Index(int col, int row) const { return static_cast<std::size_t>(level_.CellIndex(col, row)); }
    bool Hole(int col, int row) const;
    void Spread(int col, int row, std::vector<std::pair<int, int>>& waiting);

    const LevelDefinition& level_;
    std::vector<bool> reached_;
};

}  // namespace tessera
