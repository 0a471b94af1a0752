#pragma once

#include <vector>

namespace tessera {

// What a player can foresee of a swap's cascade: the cleared cells empty, the pieces
// already on the board drop straight into the gaps, and the lines they then make clear in
// turn. The pieces that will come in from the top are unknown and line up with nothing, and
// the effects of special pieces are not foreseen, so the forecast never counts more than
// the board shows.
//
// It works on the bot's grid: one entry per cell, row after row with a border of one cell,
// `stride` entries a row; a line colour below 0 lines up with nothing.
class BotCascadeForecast {
public:
    struct Grid {
        std::vector<int> colors;
        std::vector<int> goals;
        // The piece on the cell can fall (a piece outside a cage); other cells without one
        // that can take a piece are gaps only once cleared.
        std::vector<bool> falls;
        int stride = 0;
        int cols = 0;
        int rows = 0;
    };
    struct Result {
        int cleared = 0;
        int goalHits = 0;
    };

    // The cells `cleared` (indices into the grid) are the swap's own lines; the grid is the
    // board after the exchange and is changed as the forecast goes.
    static Result Run(Grid& grid, std::vector<int>& cleared);

private:
    static constexpr int kRounds = 3;
    static constexpr int kUnknown = -2;

    static void Drop(Grid& grid, const std::vector<bool>& gap);
    // The cells of every line of three or more, each once.
    static void FindLines(const Grid& grid, std::vector<int>& cells);
};

}  // namespace tessera
