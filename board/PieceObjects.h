#pragma once

#include <vector>

#include "board/Item.h"
#include "platform/engine/GameObject.h"

namespace tessera {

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

// The pieces alive in the world: a piece joins when it wakes and leaves when freed.
const std::vector<Item*>& LivePieces(const World& world);
void JoinLivePieces(Item& piece);
void LeaveLivePieces(const Item& piece);

// Whether a live piece is one of the piece objects of the world: active and tagged "Item",
// as the scene search finds them. Asking this of the live pieces instead of searching the
// scene finds the same pieces, in another order.
inline bool IsPieceObjectOf(const World& world, const Item& piece) {
    const GameObject& object = piece.gameObject();
    return &object.world() == &world && object.activeInHierarchy() && object.CompareTag("Item");
}

// Whether any piece object of the world satisfies `test`: the cascade asks this every
// tenth of a second while pieces move. The test only reads the piece, so it is asked
// first: nearly every piece fails it, and then where the piece is does not matter.
template <class Test>
bool AnyPieceObject(const World& world, Test test) {
    for (const Item* piece : LivePieces(world)) {
        if (test(*piece) && IsPieceObjectOf(world, *piece)) return true;
    }
    return false;
}

}  // namespace tessera
