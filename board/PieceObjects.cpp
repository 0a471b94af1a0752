#include "board/PieceObjects.h"

#include <algorithm>

#include "board/Item.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

std::vector<Item*> PieceObjects(const World& world) {
    std::vector<Item*> pieces;
    for (const GameObject* object : world.FindGameObjectsWithTag("Item")) {
        if (Item* piece = object->GetComponent<Item>()) pieces.push_back(piece);
    }
    return pieces;
}

namespace {
std::vector<Item*>& ThreadPieces() {
    static thread_local std::vector<Item*> pieces;
    return pieces;
}
}  // namespace

const std::vector<Item*>& LivePieces() { return ThreadPieces(); }

void JoinLivePieces(Item& piece) { ThreadPieces().push_back(&piece); }

void LeaveLivePieces(const Item& piece) {
    std::vector<Item*>& pieces = ThreadPieces();
    const auto found = std::find(pieces.begin(), pieces.end(), &piece);
    if (found == pieces.end()) return;
    *found = pieces.back();
    pieces.pop_back();
}

}  // namespace tessera
