#pragma once

#include <vector>

#include "model/ItemsTypes.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class Item;

// One candidate group of the group builder: its members in the order added, the lengths
// of its horizontal and vertical extent, and the special piece it earns.
class Combine {
public:
    std::vector<Item*> items;
    int vCount = 0;
    int hCount = 0;
    ItemsTypes nextType = ItemsTypes::NONE;

    Item* AddingItem() const { return addingItem; }
    // Adds the piece, counting it along the row or the column it extends.
    void AddingItem(Item* item);
    // The same for a piece whose (col, row) the caller already knows.
    void Add(Item* item, Vector2 place);
    // The group is empty, or its last member lies in a column left of the piece.
    bool CompareColumns(const Item& item) const;
    // The group is empty, or its last member lies in a row above the piece.
    bool CompareRows(const Item& item) const;
    // The last member, or none.
    Item* PreviousItem() const;

    // Back to a new, empty group; the member list keeps its storage for the next scan.
    void Reset();

private:
    bool ExtendsRow(Vector2 place) const { return items.empty() || previousPlace_.x < place.x; }
    bool ExtendsColumn(Vector2 place) const { return items.empty() || previousPlace_.y < place.y; }

    Item* addingItem = nullptr;
    Vector2 previousPlace_;
    Vector2 latestItemPositionH{-1.0f, -1.0f};
    Vector2 latestItemPositionV{-1.0f, -1.0f};
};

}  // namespace tessera
