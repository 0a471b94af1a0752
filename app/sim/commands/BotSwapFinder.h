#pragma once

#include <vector>

#include "app/sim/commands/BotCascadeForecast.h"
#include "app/sim/commands/BotSwap.h"
#include "model/ItemsTypes.h"

namespace tessera {

class LevelGrid;

// Lists every swap the game would let stand on the board as it lies, without running a
// swap: the line colours and kinds of the pieces are read once into a grid, and each
// exchange of neighbours is tested on that grid with the game's own test (a line of three
// at either end, or a pair of special pieces, or a colour bomb with anything but an
// ingredient; an ingredient only with a real line). Asked to look ahead, it also foresees
// what each swap's cascade clears (BotCascadeForecast).
class BotSwapFinder {
public:
    explicit BotSwapFinder(bool lookAhead = false) : lookAhead_(lookAhead) {}

    std::vector<BotSwap> Find(const LevelGrid& level);

private:
    struct Line {
        int length = 0;
        bool crossing = false;
        int specials = 0;
        int goalHits = 0;
    };

    // The grid has a border of one cell that holds no piece, so no walk needs a bounds check;
    // a cell is addressed by its index, a step by the difference of indices.
    void Capture(const LevelGrid& level);
    int At(int col, int row) const { return (row + 1) * stride_ + col + 1; }
    // Whether a line of three could run through the cell: it lines up and a neighbour shares
    // its line colour. Most exchanges put a piece among other colours, so this is asked of
    // every exchange and kept inline; the border's -1 never matches a colour that lines up.
    bool MayLineUp(int at) const {
        const int* colors = lineColors_.data();
        const int color = colors[at];
        return color >= 0 && (colors[at - 1] == color || colors[at + 1] == color ||
                              colors[at - stride_] == color || colors[at + stride_] == color);
    }
    // The line through the cell as the game measures it (its column when three or more,
    // else its row), with the line colours as they are in the grid; for a cell that may line up.
    Line LineThrough(int at) const;
    // The length of the run of one line colour through the cell along the step; with a
    // tally, its special pieces and goal weight are added to it.
    int Stretch(int at, int step, Line* tally) const;
    // The swap of the piece at (col, row) with its neighbour (col + dc, row + dr), when it stands.
    bool TrySwap(int col, int row, int dc, int dr, BotSwap& swap);
    // Whether the game lets a swap stand with these lines at its two ends and these kinds.
    static bool StandsWith(const Line& here, const Line& there, ItemsTypes t1, ItemsTypes t2);
    void Exchange(int a, int b);
    // The swap's own lines cleared and what falls after them, on the grid as exchanged.
    void Forecast(int from, int to, BotSwap& swap);
    // Adds the cells of the lines of three or more through the cell, both ways.
    void AddLinesThrough(int at, std::vector<int>& cells) const;

    // Per cell, side by side: most swaps are judged on the line colours alone.
    std::vector<int> lineColors_;  // -1: cannot line up (colour bomb, ingredient, no piece)
    std::vector<bool> draggable_;  // holds a piece outside a wire cage
    std::vector<ItemsTypes> types_;
    std::vector<int> goals_;   // what clearing it does for the level's goal (see GoalWeight)
    std::vector<bool> falls_;  // holds a piece that falls into a gap below it
    // Ingredient levels: an ingredient swapped one row down is a step towards its exit.
    bool ingredientsDown_ = false;
    bool lookAhead_ = false;
    BotCascadeForecast::Grid forecast_;
    std::vector<int> forecastCleared_;
    int cols_ = 0;
    int rows_ = 0;
    int stride_ = 0;
};

}  // namespace tessera
