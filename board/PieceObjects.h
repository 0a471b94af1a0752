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

// The pieces alive on this thread: a piece joins when it wakes and leaves when freed.
const std::vector<Item*>& LivePieces();
void JoinLivePieces(Item& piece);
void LeaveLivePieces(const Item& piece);

// Whether any piece object of the world (active and tagged "Item", as the scene search
// finds them) satisfies `test`. Read from the pieces alive on this thread instead of a
// search of the scene: the cascade asks this every tenth of a second while pieces move.
// The test only reads the piece, so it is asked first: nearly every piece fails it, and
// then where the piece is does not matter.
template <class Test>
bool AnyPieceObject(const World& world, Test test) {
    for (const Item* piece : LivePieces()) {
        if (!test(*piece)) continue;
        const GameObject& object = piece->gameObject();
        if (&object.world() == &world && object.activeInHierarchy() && object.CompareTag("Item")) return true;
    }
    return false;
}

}  // namespace tessera
