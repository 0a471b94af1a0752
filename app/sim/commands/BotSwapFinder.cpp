#include "app/sim/commands/BotSwapFinder.h"

#include <algorithm>
#include <utility>

#include "board/Item.h"
#include "board/MatchesFromSpecialPieces.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

namespace {

constexpr int kLineLength = 3;

bool IsSpecial(ItemsTypes type) { return type != ItemsTypes::NONE; }

// Whether a piece or its cell counts towards the level's goal when it is cleared.
bool CountsForGoal(const LevelManager& level, const Square& cell, const Item& piece) {
    switch (level.target) {
        case Target::COLLECT:
            for (std::size_t slot = 0; slot < level.collectItems.size(); ++slot) {
                if (level.ingrCountTarget[slot] > 0 && piece.currentType == ItemsTypes::NONE &&
                    static_cast<int>(level.collectItems[slot]) == piece.color() + 1) {
                    return true;
                }
            }
            return false;
        case Target::BLOCKS:
            return !cell.block.empty();
        case Target::BOMB:
            return piece.currentType == ItemsTypes::BOMB;
        case Target::INGREDIENT:
            // Clearing under an ingredient brings it down towards the exit.
            for (int above = cell.row - 1; above >= 0; --above) {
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

// How much clearing a piece (or its cell) does for the level's goal: 0 for nothing, more
// for a timed bomb about to go off.
int GoalWeight(const LevelManager& level, const Square& cell, const Item& piece) {
    if (level.target == Target::BOMB && piece.currentType == ItemsTypes::BOMB) {
        return 1 + std::max(0, kBombUrgentMoves + 1 - piece.stack);
    }
    return CountsForGoal(level, cell, piece) ? 1 : 0;
}

}  // namespace

std::vector<BotSwap> BotSwapFinder::Find(const LevelManager& level) {
    Capture(level);
    std::vector<BotSwap> swaps;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            BotSwap swap;
            if (TrySwap(col, row, 1, 0, swap)) swaps.push_back(swap);
            if (TrySwap(col, row, 0, 1, swap)) swaps.push_back(swap);
        }
    }
    return swaps;
}

void BotSwapFinder::Capture(const LevelManager& level) {
    cols_ = level.maxCols;
    rows_ = level.maxRows;
    cells_.assign(static_cast<std::size_t>(cols_ * rows_), Cell{});
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const Square* square = level.GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            if (!piece || piece->destroying) continue;
            Cell& cell = cells_[static_cast<std::size_t>(row * cols_ + col)];
            cell.piece = true;
            cell.draggable = square->type != SquareTypes::WIREBLOCK;
            cell.type = piece->currentType;
            const bool linesUp = cell.type != ItemsTypes::MEGABOMB && cell.type != ItemsTypes::INGREDIENT;
            cell.lineColor = linesUp ? piece->color() : -1;
            cell.goal = GoalWeight(level, *square, *piece);
        }
    }
}

int BotSwapFinder::Stretch(int col, int row, int colStep, int rowStep, Line* tally) const {
    const int color = Inside(col, row).lineColor;
    const auto sameColor = [&](int steps) {
        const int c = col + steps * colStep;
        const int r = row + steps * rowStep;
        return OnBoard(c, r) && Inside(c, r).lineColor == color;
    };
    int first = 0;
    while (sameColor(first - 1)) --first;
    int last = 0;
    while (sameColor(last + 1)) ++last;
    if (tally) {
        for (int i = first; i <= last; ++i) {
            const Cell& member = Inside(col + i * colStep, row + i * rowStep);
            tally->specials += IsSpecial(member.type) ? 1 : 0;
            tally->goalHits += member.goal;
        }
    }
    return last - first + 1;
}

bool BotSwapFinder::HasSameNeighbour(int col, int row) const {
    const int color = Inside(col, row).lineColor;
    return (OnBoard(col - 1, row) && Inside(col - 1, row).lineColor == color) ||
           (OnBoard(col + 1, row) && Inside(col + 1, row).lineColor == color) ||
           (OnBoard(col, row - 1) && Inside(col, row - 1).lineColor == color) ||
           (OnBoard(col, row + 1) && Inside(col, row + 1).lineColor == color);
}

BotSwapFinder::Line BotSwapFinder::LineThrough(int col, int row) const {
    Line line;
    // Most exchanges put a piece among other colours: no line of three can run through it.
    if (Inside(col, row).lineColor < 0 || !HasSameNeighbour(col, row)) return line;
    const int down = Stretch(col, row, 0, 1, nullptr);
    const int across = Stretch(col, row, 1, 0, nullptr);
    if (down >= kLineLength) {
        line.length = Stretch(col, row, 0, 1, &line);
    } else if (across >= kLineLength) {
        line.length = Stretch(col, row, 1, 0, &line);
    }
    line.crossing = down >= kLineLength && across >= kLineLength;
    return line;
}

bool BotSwapFinder::TrySwap(int col, int row, int dc, int dr, BotSwap& swap) {
    if (!OnBoard(col + dc, row + dr)) return false;
    Cell* from = &Inside(col, row);
    Cell* to = &Inside(col + dc, row + dr);
    if (!from->draggable || !to->draggable) return false;
    const ItemsTypes t1 = from->type;
    const ItemsTypes t2 = to->type;
    std::swap(*from, *to);
    const Line here = LineThrough(col + dc, row + dr);
    const Line there = LineThrough(col, row);
    std::swap(*from, *to);

    int matchesHere = here.length + there.length + MatchesFromSpecialPieces(t1, t2);
    if (t1 == ItemsTypes::INGREDIENT && t2 == ItemsTypes::INGREDIENT) matchesHere = 0;
    const bool matched = matchesHere > 0 || there.length > 0;
    const bool ingredient = t1 == ItemsTypes::INGREDIENT || t2 == ItemsTypes::INGREDIENT;
    if (!matched || (ingredient && matchesHere + there.length < kLineLength)) return false;

    swap.col = col;
    swap.row = row;
    swap.way = {static_cast<float>(dc), static_cast<float>(-dr)};
    swap.linedUp = here.length + there.length;
    swap.longestLine = std::max(here.length, there.length);
    swap.crossing = here.crossing || there.crossing || (here.length > 0 && there.length > 0);
    const bool pairFires = MatchesFromSpecialPieces(t1, t2) > 0 && !ingredient;
    const int pairSpecials = (IsSpecial(t1) ? 1 : 0) + (IsSpecial(t2) ? 1 : 0);
    swap.specialsFired = here.specials + there.specials + (pairFires ? pairSpecials : 0);
    swap.goalHits = here.goalHits + there.goalHits;
    return true;
}

}  // namespace tessera
