/*
 * Finds a world's pieces either by searching the scene for tagged objects or by reading a
 * per-world list that pieces join and leave; the list spares the search but keeps no fixed order.
 */
#include "board/PieceObjects.h"

#include <algorithm>

#include "board/Item.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"

namespace tessera {

std::vector<Item*> PieceObjects(const World& world) {
    std::vector<Item*> pieces;
    for (const GameObject* object : world.FindGameObjectsWithTag("Item")) {
        if (Item* piece = object->GetComponent<Item>()) pieces.push_back(piece);
    }
    return pieces;
}

namespace {
WorldLocal<std::vector<Item*>> livePieces{"LivePieces"};
}  // namespace

const std::vector<Item*>& LivePieces(const World& world) { return livePieces.of(world); }

void JoinLivePieces(Item& piece) { livePieces.of(piece.gameObject().world()).push_back(&piece); }

void LeaveLivePieces(const Item& piece) {
    std::vector<Item*>& pieces = livePieces.of(piece.gameObject().world());
    const auto found = std::find(pieces.begin(), pieces.end(), &piece);
    // An unlisted piece changes nothing; otherwise the last entry takes its place, so nothing
    // shifts but the order changes.
    if (found == pieces.end()) return;
    *found = pieces.back();
    pieces.pop_back();
}

}  // namespace tessera
