#pragma once

#include <vector>

#include "app/sim/commands/BotSwap.h"
#include "model/ItemsTypes.h"

namespace tessera {

class LevelManager;

// Lists every swap the game would let stand on the board as it lies, without running a
// swap: the line colours and kinds of the pieces are read once into a grid, and each
// exchange of neighbours is tested on that grid with the game's own test (a line of three
// at either end, or a pair of special pieces, or a colour bomb with anything but an
// ingredient; an ingredient only with a real line).
class BotSwapFinder {
public:
    std::vector<BotSwap> Find(const LevelManager& level);

private:
    struct Cell {
        bool piece = false;
        bool draggable = false;  // holds a piece outside a wire cage
        int lineColor = -1;      // -1: cannot line up (colour bomb, ingredient, no piece)
        ItemsTypes type = ItemsTypes::NONE;
        int goal = 0;  // what clearing it does for the level's goal (see GoalWeight)
    };
    struct Line {
        int length = 0;
        bool crossing = false;
        int specials = 0;
        int goalHits = 0;
    };

    void Capture(const LevelManager& level);
    bool OnBoard(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    const Cell& Inside(int col, int row) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    Cell& Inside(int col, int row) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    // Whether a neighbour shares the cell's line colour.
    bool HasSameNeighbour(int col, int row) const;
    // The line through the cell as the game measures it (its column when three or more,
    // else its row), with the line colours as they are in the grid.
    Line LineThrough(int col, int row) const;
    // The length of the run of one line colour through the cell along the step; with a
    // tally, its special pieces and goal weight are added to it.
    int Stretch(int col, int row, int colStep, int rowStep, Line* tally) const;
    // The swap of the piece at (col, row) with its neighbour (col + dc, row + dr), when it stands.
    bool TrySwap(int col, int row, int dc, int dr, BotSwap& swap);

    std::vector<Cell> cells_;
    int cols_ = 0;
    int rows_ = 0;
};

}  // namespace tessera
