#include "board/PieceObjects.h"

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

}  // namespace tessera
