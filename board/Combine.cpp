/*
 * Measures a group while its pieces arrive. Each place is compared with the previous one: further
 * right counts horizontally, otherwise lower down counts vertically. Counts and places carry over
 * between calls, so a reused group needs Reset first.
 */
#include "board/Combine.h"

#include "board/Item.h"
#include "board/Square.h"

namespace tessera {

namespace {
Combine::Place PlaceOf(const Item& item) {
    const Square* cell = item.square.get();
    return cell ? Combine::Place{cell->col, cell->row} : Combine::Place{};
}
}  // namespace

void Combine::AddingItem(Item* item) { Add(item, PlaceOf(*item)); }

void Combine::Add(Item* item, Place place) {
    addingItem = item;
    if (ExtendsRow(place)) {
        // A row run that jumped to another row starts counting again.
        if (latestItemPositionH.row != place.row && latestItemPositionH.row > -1) hCount = 0;
        ++hCount;
        latestItemPositionH = place;
    } else if (ExtendsColumn(place)) {
        if (latestItemPositionV.col != place.col && latestItemPositionV.col > -1) vCount = 0;
        ++vCount;
        latestItemPositionV = place;
    }
    // The first piece counts horizontally only, so the column is credited here: three pieces down
    // a column end with vCount 3, not 2.
    if (hCount > 0 && vCount == 0) vCount = 1;
    // Both tests above read the old members and place, so these change last.
    items.push_back(item);
    previousPlace_ = place;
}

bool Combine::CompareColumns(const Item& item) const { return ExtendsRow(PlaceOf(item)); }

bool Combine::CompareRows(const Item& item) const { return ExtendsColumn(PlaceOf(item)); }

Item* Combine::PreviousItem() const { return items.empty() ? nullptr : items.back(); }

void Combine::Reset() {
    items.clear();
    vCount = 0;
    hCount = 0;
    nextType = ItemsTypes::NONE;
    addingItem = nullptr;
    previousPlace_ = {};
    latestItemPositionH = {};
    latestItemPositionV = {};
}

}  // namespace tessera
