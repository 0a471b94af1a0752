/*
 * Copies the level into flat, bordered arrays and judges every exchange of neighbours on them,
 * leaving the level itself untouched. Find captures the board, then TrySwap exchanges two cells,
 * measures the lines at both ends, asks StandsWith for the verdict and exchanges them back. The
 * arrays are shared by all these steps, so each trial must restore them before the next begins.
 * When looking ahead, the cascade forecast runs while the cells are still exchanged.
 */
#include "app/sim/commands/BotSwapFinder.h"

#include <algorithm>
#include <utility>

#include "app/sim/commands/BotGoal.h"
#include "board/Item.h"
#include "board/Square.h"
#include "board/SwapSpecialMatchBonus.h"
#include "level/grid/LevelGrid.h"

namespace tessera {

namespace {

constexpr int kLineLength = 3;

// Any type but NONE counts, timed bombs included.
bool IsSpecial(ItemsTypes type) { return type != ItemsTypes::NONE; }

// Whether a piece or its cell counts towards the level's goal when it is cleared.
bool CountsForGoal(const LevelGrid& level, const Square& cell, const Item& piece) {
    switch (level.target) {
        case Target::COLLECT:
            // A slot with no positive count is skipped. The piece must be a plain one, and the
            // slot's item number is the piece's colour plus one, so colour 2 matches item 3.
            for (std::size_t slot = 0; slot < level.collectItems.size(); ++slot) {
                if (level.ingrCountTarget[slot] > 0 && piece.currentType == ItemsTypes::NONE &&
                    static_cast<int>(level.collectItems[slot]) == piece.color() + 1) {
                    return true;
                }
            }
            return false;
        case Target::BLOCKS:
            // Here the cell decides, not the piece: whatever lies on a cell with layers left
            // counts.
            return BotGoal::LayersOn(cell) > 0;
        case Target::BOMB:
            return piece.currentType == ItemsTypes::BOMB;
        case Target::INGREDIENT:
            // Clearing under an ingredient brings it down towards the exit.
            for (int above = cell.row - 1; above >= 0; --above) {
                // The whole column above is searched; cells that are absent or empty are passed
                // over and do not end the search.
                const Square* upper = level.GetSquare(cell.col, above);
                if (upper && upper->item && upper->item->currentType == ItemsTypes::INGREDIENT) return true;
            }
            return false;
        default:
            return false;
    }
}

// A timed bomb this many moves from going off or fewer is what a player clears first.
constexpr int kBombUrgentMoves = 4;
// The bomb that goes off first, once it is urgent, counts this much more than the others.
constexpr int kFirstBombExtra = 2;

// How much clearing a piece (or its cell) does for the level's goal: 0 for nothing, more
// for a timed bomb about to go off. A bomb that goes off loses the level whatever its goal,
// so bombs count on every level; a bomb goal adds one for the bomb itself.
int GoalWeight(const LevelGrid& level, const Square& cell, const Item& piece, int firstBombStack) {
    if (piece.currentType == ItemsTypes::BOMB) {
        // With 4 as the urgent limit, a stack of 1 gives 4, a stack of 4 gives 1, and 5 or more
        // gives 0. The first bomb at stack 1 on a bomb level therefore weighs 1 + 4 + 2 = 7.
        const int urgency = std::max(0, kBombUrgentMoves + 1 - piece.stack);
        // Bombs tied for the lowest stack all get the extra.
        const bool first = urgency > 0 && piece.stack == firstBombStack;
        return (level.target == Target::BOMB ? 1 : 0) + urgency + (first ? kFirstBombExtra : 0);
    }
    return CountsForGoal(level, cell, piece) ? 1 : 0;
}

}  // namespace

std::vector<BotSwap> BotSwapFinder::Find(const LevelGrid& level) {
    Capture(level);
    std::vector<BotSwap> swaps;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            BotSwap swap;
            // Only the right and lower neighbours are tried, so each pair is met once: a 9 by 9
            // board has 144 pairs. The same swap object serves both calls, which works because a
            // swap that stands overwrites every field.
            if (TrySwap(col, row, 1, 0, swap)) swaps.push_back(swap);
            if (TrySwap(col, row, 0, 1, swap)) swaps.push_back(swap);
        }
    }
    return swaps;
}

void BotSwapFinder::Capture(const LevelGrid& level) {
    cols_ = level.maxCols;
    rows_ = level.maxRows;
    stride_ = cols_ + 2;
    // One spare cell on each side: a 9 by 9 board has stride 11 and 121 cells. All arrays start as
    // "no piece", and the loops below fill in only cells that hold one, so the border and the gaps
    // keep these values.
    const auto cells = static_cast<std::size_t>(stride_ * (rows_ + 2));
    lineColors_.assign(cells, -1);
    draggable_.assign(cells, false);
    types_.assign(cells, ItemsTypes::NONE);
    goals_.assign(cells, 0);
    falls_.assign(cells, false);
    ingredientsDown_ = level.target == Target::INGREDIENT;
    int firstBombStack = 0;
    bool anyBomb = false;
    // The lowest bomb stack must be known for the whole board before any weight is set, hence a
    // pass of its own. It stays 0 without bombs, which does no harm since only bombs are compared
    // with it.
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Square* square = level.GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            if (!piece || piece->destroying || piece->currentType != ItemsTypes::BOMB) continue;
            firstBombStack = anyBomb ? std::min(firstBombStack, piece->stack) : piece->stack;
            anyBomb = true;
        }
    }
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Square* square = level.GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            // A piece already being destroyed is treated as an empty cell: it neither lines up nor
            // can be dragged.
            if (!piece || piece->destroying) continue;
            const auto at = static_cast<std::size_t>(At(col, row));
            // A caged piece cannot be swapped but keeps its line colour below, so it can still be
            // part of a line that a neighbour's swap completes.
            draggable_[at] = square->type != SquareTypes::WIREBLOCK;
            types_[at] = piece->currentType;
            const bool linesUp = types_[at] != ItemsTypes::MEGABOMB && types_[at] != ItemsTypes::INGREDIENT;
            lineColors_[at] = linesUp ? piece->color() : -1;
            goals_[at] = GoalWeight(level, *square, *piece, firstBombStack);
            falls_[at] = draggable_[at];
        }
    }
}

// The cell must have a line colour of 0 or more. The border's -1 then stops both walks; starting
// from a -1 cell they would match the border and run on past it.
int BotSwapFinder::Stretch(int at, int step, Line* tally) const {
    const int color = lineColors_[static_cast<std::size_t>(at)];
    int first = at;
    while (lineColors_[static_cast<std::size_t>(first - step)] == color) first -= step;
    int last = at;
    while (lineColors_[static_cast<std::size_t>(last + step)] == color) last += step;
    if (tally) {
        for (int member = first; member <= last; member += step) {
            tally->specials += IsSpecial(types_[static_cast<std::size_t>(member)]) ? 1 : 0;
            tally->goalHits += goals_[static_cast<std::size_t>(member)];
        }
    }
    // Indices in a column lie a stride apart: with stride 11, a run from 12 to 34 is 22 / 11 + 1 =
    // 3 cells.
    return (last - first) / step + 1;
}

BotSwapFinder::Line BotSwapFinder::LineThrough(int at) const {
    Line line;
    // Both ways are measured without a tally first, so that only the line chosen below adds its
    // specials and goal weights. The column wins even when shorter: 3 down and 5 across give
    // length 3, with crossing set. Length is thus either 0 or at least 3.
    const int down = Stretch(at, stride_, nullptr);
    const int across = Stretch(at, 1, nullptr);
    if (down >= kLineLength) {
        line.length = Stretch(at, stride_, &line);
    } else if (across >= kLineLength) {
        line.length = Stretch(at, 1, &line);
    }
    line.crossing = down >= kLineLength && across >= kLineLength;
    return line;
}

// Calling it again with the same cells undoes it. The draggable_ and falls_ flags stay put, since
// TrySwap exchanges only draggable cells, where both flags are true.
void BotSwapFinder::Exchange(int a, int b) {
    const auto first = static_cast<std::size_t>(a);
    const auto second = static_cast<std::size_t>(b);
    std::swap(lineColors_[first], lineColors_[second]);
    std::swap(types_[first], types_[second]);
    std::swap(goals_[first], goals_[second]);
}

bool BotSwapFinder::TrySwap(int col, int row, int dc, int dr, BotSwap& swap) {
    const int from = At(col, row);
    const int to = At(col + dc, row + dr);
    // The border is not draggable, so a neighbour off the board ends it here too.
    if (!draggable_[static_cast<std::size_t>(from)] || !draggable_[static_cast<std::size_t>(to)])
        return false;
    const ItemsTypes t1 = types_[static_cast<std::size_t>(from)];
    const ItemsTypes t2 = types_[static_cast<std::size_t>(to)];
    Exchange(from, to);
    // After the exchange the dragged piece lies at the far cell, so "here" is its line and "there"
    // the neighbour's.
    const Line here = MayLineUp(to) ? LineThrough(to) : Line{};
    const Line there = MayLineUp(from) ? LineThrough(from) : Line{};
    const bool stands = StandsWith(here, there, t1, t2);
    // Needs the exchanged grid, so it has to come before the exchange back, which in turn has to
    // come before the early return.
    if (stands && lookAhead_) Forecast(from, to, swap);
    Exchange(from, to);
    if (!stands) return false;

    const bool ingredient = t1 == ItemsTypes::INGREDIENT || t2 == ItemsTypes::INGREDIENT;
    swap.col = col;
    swap.row = row;
    // Rows grow downwards and scene y upwards, so a swap to the row below (dr = 1) points to y =
    // -1.
    swap.way = {static_cast<float>(dc), static_cast<float>(-dr)};
    swap.linedUp = here.length + there.length;
    swap.longestLine = std::max(here.length, there.length);
    // Two separate lines, one at each end, also count as a crossing: 3 and 3 give linedUp 6,
    // longestLine 3 and crossing true.
    swap.crossing = here.crossing || there.crossing || (here.length > 0 && there.length > 0);
    // The pair adds its own specials only when the kinds themselves make the swap match; an
    // ingredient in the pair rules this out.
    const bool pairFires = SwapSpecialMatchBonus(t1, t2) > 0 && !ingredient;
    const int pairSpecials = (IsSpecial(t1) ? 1 : 0) + (IsSpecial(t2) ? 1 : 0);
    swap.specialsFired = here.specials + there.specials + (pairFires ? pairSpecials : 0);
    swap.goalHits = here.goalHits + there.goalHits;
    // The piece dragged goes down when dr is 1; the neighbour goes up.
    if (ingredientsDown_ && dr == 1 && t1 == ItemsTypes::INGREDIENT && t2 != ItemsTypes::INGREDIENT) {
        ++swap.goalHits;
    }
    return true;
}

bool BotSwapFinder::StandsWith(const Line& here, const Line& there, ItemsTypes t1, ItemsTypes t2) {
    int matchesHere = here.length + there.length + SwapSpecialMatchBonus(t1, t2);
    // Two ingredients have no line colour and so no lines; zeroing the sum also drops any bonus
    // for the pair, and the swap is refused.
    if (t1 == ItemsTypes::INGREDIENT && t2 == ItemsTypes::INGREDIENT) matchesHere = 0;
    const bool matched = matchesHere > 0 || there.length > 0;
    const bool ingredient = t1 == ItemsTypes::INGREDIENT || t2 == ItemsTypes::INGREDIENT;
    return matched && !(ingredient && matchesHere + there.length < kLineLength);
}

void BotSwapFinder::AddLinesThrough(int at, std::vector<int>& cells) const {
    if (!MayLineUp(at)) return;
    // Unlike LineThrough, this takes both the row and the column when each is long enough. The
    // cell where they cross is then added twice, once for each line.
    for (const int step : {1, stride_}) {
        if (Stretch(at, step, nullptr) < kLineLength) continue;
        const int color = lineColors_[static_cast<std::size_t>(at)];
        int first = at;
        while (lineColors_[static_cast<std::size_t>(first - step)] == color) first -= step;
        for (int member = first; lineColors_[static_cast<std::size_t>(member)] == color; member += step) {
            cells.push_back(member);
        }
    }
}

void BotSwapFinder::Forecast(int from, int to, BotSwap& swap) {
    // Cleared first because Find reuses the swap object, which may still hold the forecast of the
    // previous direction.
    swap.cascadeCleared = 0;
    swap.cascadeGoalHits = 0;
    forecastCleared_.clear();
    AddLinesThrough(to, forecastCleared_);
    AddLinesThrough(from, forecastCleared_);
    // A swap that stands only through its pair of kinds has no lines of its own, so its forecast
    // stays at zero.
    if (forecastCleared_.empty()) return;
    // The forecast gets copies, so the finder's own arrays can still be exchanged back afterwards.
    forecast_.colors = lineColors_;
    forecast_.goals = goals_;
    forecast_.falls = falls_;
    forecast_.stride = stride_;
    forecast_.cols = cols_;
    forecast_.rows = rows_;
    const BotCascadeForecast::Result result = BotCascadeForecast::Run(forecast_, forecastCleared_);
    swap.cascadeCleared = result.cleared;
    swap.cascadeGoalHits = result.goalHits;
}

}  // namespace tessera
