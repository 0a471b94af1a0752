/*
 * Plays a cascade forward on a grid of colours, in rounds: Run turns the cleared cells into gaps,
 * Drop lets the columns fall into them, and FindLines writes the resulting lines back into the
 * same list for the next round. Grid and list are both working storage, so what the caller put in
 * them is overwritten. Row 0 is the top, and the border puts cell (col, row) at index (row + 1) *
 * stride + col + 1.
 */
#include "app/sim/commands/BotCascadeForecast.h"

#include <algorithm>

namespace tessera {

namespace {

constexpr int kLineLength = 3;

}  // namespace

// Scans each column upwards with `write` on the lowest free cell, so a piece moves at most once
// and the order is kept. In a column of five falling pieces with gaps at rows 2 and 3, row 4
// stays, row 1 lands on 3, row 0 lands on 2, and rows 1 and 0 end up unknown.
void BotCascadeForecast::Drop(Grid& grid, const std::vector<bool>& gap) {
    for (int col = 0; col < grid.cols; ++col) {
        // Pieces fall through gaps until a cell that holds still (a hole, a block, a cage).
        int write = -1;  // the lowest gap not yet filled in this stretch
        for (int row = grid.rows - 1; row >= 0; --row) {
            const auto at = static_cast<std::size_t>((row + 1) * grid.stride + col + 1);
            if (gap[at]) {
                if (write < 0) write = row;
                continue;
            }
            if (!grid.falls[at]) {
                // The stretch above ends here: what was not filled takes unknown pieces.
                if (write >= 0) {
                    for (int fill = write; fill > row; --fill) {
                        const auto cell = static_cast<std::size_t>((fill + 1) * grid.stride + col + 1);
                        grid.colors[cell] = kUnknown;
                        grid.goals[cell] = 0;
                        grid.falls[cell] = true;
                    }
                }
                write = -1;
                continue;
            }
            if (write >= 0) {
                const auto to = static_cast<std::size_t>((write + 1) * grid.stride + col + 1);
                grid.colors[to] = grid.colors[at];
                grid.goals[to] = grid.goals[at];
                grid.falls[to] = true;
                --write;
                // The piece's old cell is now a gap for those above it.
                grid.colors[at] = kUnknown;
                grid.goals[at] = 0;
            }
        }
        for (int fill = write; fill >= 0; --fill) {
            const auto cell = static_cast<std::size_t>((fill + 1) * grid.stride + col + 1);
            grid.colors[cell] = kUnknown;
            grid.goals[cell] = 0;
            grid.falls[cell] = true;
        }
    }
}

void BotCascadeForecast::FindLines(const Grid& grid, std::vector<int>& cells) {
    cells.clear();
    const auto walk = [&](int first, int step, int count) {
        int runStart = first;
        int runLength = 0;
        int runColor = kUnknown;
        for (int i = 0, at = first; i <= count; ++i, at += step) {
            // The extra step at i == count reads no cell and yields kUnknown, which closes a run
            // reaching the edge; a 4 4 4 in the last three cells is collected there.
            const int color = i < count ? grid.colors[static_cast<std::size_t>(at)] : kUnknown;
            if (color >= 0 && color == runColor) {
                ++runLength;
                continue;
            }
            if (runColor >= 0 && runLength >= kLineLength) {
                for (int member = 0; member < runLength; ++member) cells.push_back(runStart + member * step);
            }
            runStart = at;
            runLength = 1;
            runColor = color;
        }
    };
    for (int row = 0; row < grid.rows; ++row) walk((row + 1) * grid.stride + 1, 1, grid.cols);
    for (int col = 0; col < grid.cols; ++col) walk(grid.stride + col + 1, grid.stride, grid.rows);
    // A cell where a row line crosses a column line was pushed twice. Run counts per entry, so a
    // duplicate would count its clear and its goal double.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

BotCascadeForecast::Result BotCascadeForecast::Run(Grid& grid, std::vector<int>& cleared) {
    Result result;
    std::vector<bool> gap(grid.colors.size(), false);
    // Round 0 only empties the swap's own lines and counts nothing, so three rounds count at most
    // two follow-up waves. The limit also ends the loop when a line consists only of caged pieces,
    // which stays in place and is found again.
    for (int round = 0; round < kRounds && !cleared.empty(); ++round) {
        std::fill(gap.begin(), gap.end(), false);
        for (const int cell : cleared) {
            const auto at = static_cast<std::size_t>(cell);
            // A caged piece is freed, not moved: its cage holds the cell for this forecast.
            if (!grid.falls[at]) continue;
            gap[at] = true;
            if (round > 0) {
                ++result.cleared;
                result.goalHits += grid.goals[at];
            }
        }
        // Drop overwrites the goals of the gaps, so they have to be added up before it runs.
        Drop(grid, gap);
        FindLines(grid, cleared);
    }
    return result;
}

}  // namespace tessera
