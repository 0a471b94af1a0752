#include "meta/menus/MenuLookup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

// The level controller's object holds a canvas of the same name as the level's root
// canvas, so only root objects are searched.
GameObject* MenuLookup::Find(const World& world, std::string_view menu, std::string_view canvas) {
    for (GameObject* root : world.rootObjects()) {
        if (root->name() == canvas) return root->Find(menu);
    }
    return nullptr;
}

void MenuLookup::Open(const World& world, std::string_view menu, std::string_view canvas) {
    if (GameObject* found = Find(world, menu, canvas)) found->SetActive(true);
}

bool MenuLookup::IsOpen(const World& world, std::string_view menu, std::string_view canvas) {
    const GameObject* found = Find(world, menu, canvas);
    return found != nullptr && found->activeInHierarchy();
}

}  // namespace tessera
