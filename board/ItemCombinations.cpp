#include <cmath>
#include <vector>

#include "board/Item.h"
#include "board/ItemKinds.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

namespace {

// Colour bombs and ingredients survive every blast; timed bombs caught in one hold their
// countdown for this move.
bool TakesBlast(Item& piece) {
    if (piece.currentType == ItemsTypes::MEGABOMB || piece.currentType == ItemsTypes::INGREDIENT)
        return false;
    if (piece.currentType == ItemsTypes::BOMB) piece.canStack = false;
    return true;
}

}  // namespace

void Item::CheckChocoBomb(Item& item1, Item& item2) {
    if (item1.currentType != ItemsTypes::MEGABOMB || item2.currentType == ItemsTypes::INGREDIENT) return;
    LevelManager& level = *LevelManager::THIS;
    switch (item2.currentType) {
        case ItemsTypes::NONE:
            item1.DestroyColor(item2.color());
            break;
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            // Each converted piece draws its own stripe direction.
            level.SetTypeByColor(item2.color(), ItemsTypes::VERTICAL_STRIPPED);
            break;
        case ItemsTypes::PACKAGE:
            level.SetTypeByColor(item2.color(), ItemsTypes::PACKAGE);
            break;
        case ItemsTypes::BOMB:
            item2.canStack = false;
            item1.DestroyColor(item2.color());
            break;
        case ItemsTypes::MEGABOMB:
            if (item1.square) level.DestroyDoubleBomb(item1.square->col);
            break;
        default:
            break;
    }
    item1.DestroyItem(true, "", false);
}

// The pieces around the package turn into stripes that the package's blast then fires.
// A timed bomb among them stays a bomb: the blast takes it as a bomb, so a bomb goal
// still counts it.
void Item::CheckPackageAndStripped(Item& item1, Item& item2) {
    if (item1.currentType != ItemsTypes::PACKAGE || !IsStriped(item2.currentType) || !item1.square) return;
    LevelManager& level = *LevelManager::THIS;
    int converted = 0;
    for (Item* piece : level.GetItemsAround(*item1.square)) {
        if (!piece || !TakesBlast(*piece) || piece->currentType == ItemsTypes::BOMB) continue;
        const ItemsTypes stripe =
            converted++ % 2 == 0 ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
        piece->currentType = piece->debugType = stripe;
        piece->SetSpriteByType(stripe);
    }
    item1.DestroyPackage();
}

// Two packages blast everything up to two cells from the partner: the 3 x 3 squares
// around each piece next to it.
void Item::CheckPackageAndPackage(Item& item1, Item& item2) {
    if (item1.currentType != ItemsTypes::PACKAGE || item2.currentType != ItemsTypes::PACKAGE || !item2.square)
        return;
    LevelManager& level = *LevelManager::THIS;
    std::vector<Ref<Item>> caught;
    for (const Item* near : level.GetItemsAround(*item2.square)) {
        if (!near || !near->square) continue;
        for (Item* piece : level.GetItemsAround(*near->square)) {
            if (piece) caught.emplace_back(piece);
        }
    }
    // Striped pieces fire as they go and may take later members with them.
    for (const Ref<Item>& piece : caught) {
        if (piece && TakesBlast(*piece)) piece->DestroyItem(true, "", false);
    }
    item1.DestroyPackage();
    item2.DestroyPackage();
}

void Item::SetStrippedExtra(Vector2 dir) {
    moveDirection = dir;
    nextType =
        std::abs(dir.x) > std::abs(dir.y) ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
}

}  // namespace tessera
