#include "board/Combine.h"

#include "board/Item.h"
#include "board/Square.h"

namespace tessera {

namespace {
// (col, row) of the piece's cell.
Vector2 PlaceOf(const Item& item) {
    const Square* cell = item.square.get();
    return cell ? Vector2{static_cast<float>(cell->col), static_cast<float>(cell->row)} : Vector2{-1.0f, -1.0f};
}
}  // namespace

void Combine::AddingItem(Item* item) { Add(item, PlaceOf(*item)); }

void Combine::Add(Item* item, Vector2 place) {
    addingItem = item;
    if (ExtendsRow(place)) {
        // A row run that jumped to another row starts counting again.
        if (latestItemPositionH.y != place.y && latestItemPositionH.y > -1.0f) hCount = 0;
        ++hCount;
        latestItemPositionH = place;
    } else if (ExtendsColumn(place)) {
        if (latestItemPositionV.x != place.x && latestItemPositionV.x > -1.0f) vCount = 0;
        ++vCount;
        latestItemPositionV = place;
    }
    if (hCount > 0 && vCount == 0) vCount = 1;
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
    latestItemPositionH = {-1.0f, -1.0f};
    latestItemPositionV = {-1.0f, -1.0f};
}

}  // namespace tessera
