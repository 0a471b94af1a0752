#pragma once

#include <array>

#include "platform/engine/Vector3.h"

namespace tessera {

// A cell relative to the target cell: rows grow downwards, columns to the right.
struct CellOffset {
    int row = 0;
    int col = 0;
};

// One way a single swap completes a line of three: the mover steps into the target cell
// and lines up with the two partners. The bounds keep every cell of the pattern on the
// board: row >= minRow, col >= minCol, row < maxRow - rowMargin, col < maxCol - colMargin.
struct MovePattern {
    int minRow = 0;
    int minCol = 0;
    int rowMargin = 0;
    int colMargin = 0;
    CellOffset mover;
    std::array<CellOffset, 2> partners;
    // The way the mover travels into the target cell, in world space (up is towards row 0).
    Vector3 direction;

    constexpr bool Fits(int row, int col, int maxRow, int maxCol) const {
        return row >= minRow && col >= minCol && row < maxRow - rowMargin && col < maxCol - colMargin;
    }
};

inline constexpr Vector3 kMoveUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kMoveDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kMoveLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kMoveRight{1.0f, 0.0f, 0.0f};

// The line patterns in the order they are tried at a target cell; the order is part of
// which move is proposed when several exist.
inline constexpr std::array<MovePattern, 12> kLinePatterns = {{
    {0, 2, 1, 0, {1, 0}, {{{0, -1}, {0, -2}}}, kMoveUp},
    {1, 2, 0, 0, {-1, 0}, {{{0, -1}, {0, -2}}}, kMoveDown},
    {0, 0, 1, 2, {1, 0}, {{{0, 1}, {0, 2}}}, kMoveUp},
    {1, 0, 0, 2, {-1, 0}, {{{0, 1}, {0, 2}}}, kMoveDown},
    {2, 0, 0, 1, {0, 1}, {{{-1, 0}, {-2, 0}}}, kMoveLeft},
    {0, 0, 2, 1, {0, 1}, {{{1, 0}, {2, 0}}}, kMoveLeft},
    {2, 1, 0, 0, {0, -1}, {{{-1, 0}, {-2, 0}}}, kMoveRight},
    {0, 1, 2, 0, {0, -1}, {{{1, 0}, {2, 0}}}, kMoveRight},
    {0, 1, 0, 2, {0, -1}, {{{0, 1}, {0, 2}}}, kMoveRight},
    {0, 2, 0, 1, {0, 1}, {{{0, -1}, {0, -2}}}, kMoveLeft},
    {1, 0, 2, 0, {-1, 0}, {{{1, 0}, {2, 0}}}, kMoveDown},
    {2, 0, 1, 0, {1, 0}, {{{-1, 0}, {-2, 0}}}, kMoveUp},
}};

}  // namespace tessera
