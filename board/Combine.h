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
    // The group is empty, or its last member lies in a column left of the piece.
    bool CompareColumns(const Item& item) const;
    // The group is empty, or its last member lies in a row above the piece.
    bool CompareRows(const Item& item) const;
    // The last member, or none.
    Item* PreviousItem() const;

    // Back to a new, empty group; the member list keeps its storage for the next scan.
    void Reset();

private:
    Item* addingItem = nullptr;
    Vector2 latestItemPositionH{-1.0f, -1.0f};
    Vector2 latestItemPositionV{-1.0f, -1.0f};
};

}  // namespace tessera
