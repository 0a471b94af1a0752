#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/CollectItems.h"
#include "model/Ingredients.h"
#include "model/LIMIT.h"
#include "model/SquareBlocks.h"
#include "model/Target.h"

namespace tessera {

// What a level file describes: board size, goal, limit, colours, stars, goal slots, timed
// bombs and the per-cell records. The level controller inherits these fields, so the rules
// read them as LevelManager::THIS->maxCols. A field the next level file does not mention
// keeps its value, which is why loading writes into an existing definition.
struct LevelDefinition {
    static constexpr int kDefaultSize = 9;

    std::int32_t maxRows = kDefaultSize;
    std::int32_t maxCols = kDefaultSize;

    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    std::int32_t Limit = 30;  // moves or seconds left
    std::int32_t colorLimit = 6;

    std::int32_t star1 = 0;
    std::int32_t star2 = 0;
    std::int32_t star3 = 0;

    // The two goal slots: pieces or ingredients still to collect, and what to collect.
    std::array<std::int32_t, 2> ingrCountTarget{};
    std::array<Ingredients, 2> ingrTarget{};
    std::array<CollectItems, 2> collectItems{};

    std::int32_t bombsToWinGame = 0;
    std::int32_t bombsActiveAtOnce = 0;
    std::int32_t bombsMinTurnstillExplode = 0;
    std::int32_t bombsMaxTurnstillExplode = 0;

    // maxRows x maxCols records, row by row from the top. Until a level file is read these
    // are all-zero placeholders that no rule may rely on.
    std::vector<SquareBlocks> levelSquaresFile =
        std::vector<SquareBlocks>(static_cast<std::size_t>(kDefaultSize * kDefaultSize));

    // Index of cell (col, row) in levelSquaresFile and in the board's cell array.
    int CellIndex(int col, int row) const { return row * maxCols + col; }
};

}  // namespace tessera
