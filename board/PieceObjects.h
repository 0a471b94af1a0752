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

// Whether any piece object of the world (active and tagged "Item", as the scene search
// finds them) satisfies `test`. Read from the pieces alive on this thread instead of a
// search of the scene: the cascade asks this every tenth of a second while pieces move.
bool AnyPieceObject(const World& world, bool (*test)(const Item&));

// The pieces alive on this thread: a piece joins when it wakes and leaves when freed.
void JoinLivePieces(Item& piece);
void LeaveLivePieces(const Item& piece);

}  // namespace tessera
