#pragma once

#include "platform/engine/Vector2.h"

namespace tessera {

// One legal swap as the bot sees it: the piece dragged, the way it goes, and what the
// exchange does at once (before any cascade).
struct BotSwap {
    int col = 0;
    int row = 0;
    // The way the pointer moves, in scene axes (y grows upwards, rows downwards).
    Vector2 way;
    // Pieces lined up at the two ends together.
    int linedUp = 0;
    // The longest of the two lines (0 when only a special pair makes the swap stand).
    int longestLine = 0;
    // Both ends line up, or one end crosses a row and a column: a package or more.
    bool crossing = false;
    // Special pieces the swap fires: in its lines, or swapped as a pair.
    int specialsFired = 0;
    // Pieces and cells of the lines that count towards the level's goal; a timed bomb
    // close to going off counts several times.
    int goalHits = 0;
    // Looked ahead only: the pieces the cascade after the swap's own lines is foreseen to
    // clear, and their worth to the goal as in goalHits.
    int cascadeCleared = 0;
    int cascadeGoalHits = 0;
};

}  // namespace tessera
