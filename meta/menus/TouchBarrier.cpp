/*
 * Answers whether a menu or an advert covers the scene by asking the menu check first and looking
 * through the adverts only when no menu is open.
 */
#include "meta/menus/TouchBarrier.h"

#include "meta/adverts/AdvertsScene.h"
#include "meta/menus/MenuKeyboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

bool AdvertShowing(const World& world) {
    const GameObject* adverts = world.Find(AdvertsScene::kName);
    if (adverts == nullptr) return false;
    for (const GameObject* overlay : adverts->children()) {
        // One active direct child is enough; the adverts object's own active flag is not looked
        // at.
        if (overlay->activeSelf()) return true;
    }
    return false;
}

}  // namespace

bool TouchBarrier::Holds(const World& world) {
    GameObjectHandle canvas;
    return Holds(world, canvas);
}

bool TouchBarrier::Holds(const World& world, GameObjectHandle& menuCanvasSeen) {
    return MenuKeyboard::AnyMenuOpen(world, menuCanvasSeen) || AdvertShowing(world);
}

}  // namespace tessera
