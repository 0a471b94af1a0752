#pragma once

#include <vector>

namespace tessera {

class Item;
class World;

// Every piece object of the world, on a cell or on its way to one (found by the "Item" tag),
// in scene order.
std::vector<Item*> PieceObjects(const World& world);

// The same, keeping only the pieces `keep` accepts.
template <class Keep>
std::vector<Item*> PieceObjects(const World& world, Keep keep) {
    std::vector<Item*> kept;
    for (Item* piece : PieceObjects(world)) {
        if (keep(*piece)) kept.push_back(piece);
    }
    return kept;
}

}  // namespace tessera
