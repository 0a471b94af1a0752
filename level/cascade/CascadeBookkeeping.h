#pragma once

#include <cstdint>
#include <vector>

#include "board/CountedPieces.h"
#include "platform/engine/Ref.h"

namespace tessera {

class Item;

// What the level controller keeps about the move under way and its cascade: the groups
// found, the pieces the player moved, the pieces still to clear, and the step's flags.
class CascadeBookkeeping {
public:
    using PieceList = std::vector<Item*>;

    std::vector<PieceList> combinedItems;
    std::vector<PieceList> newCombines;
    Ref<Item> lastDraggedItem;
    Ref<Item> lastSwitchedItem;
    std::vector<Ref<Item>> destroyAnyway;
    // Pieces already visited by line searches since the last board scan.
    CountedPieces countedSquares;

    std::int32_t moveID = 0;
    std::int32_t lastRandColor = 0;
    bool thrivingBlockDestroyed = false;
    bool matchesGot = false;
    bool onlyFalling = false;
    bool itemsHided = false;
    // A diagonal slide happened in the last step (or pieces wait in destroyAnyway).
    bool nearEmptySquareDetected = false;
    // Steps of the running cascade that found at least one group.
    int combo = 0;
};

}  // namespace tessera
