#pragma once

#include <vector>

#include "model/ItemsTypes.h"

namespace tessera {

class Item;

// One candidate group of the group builder: its members in the order added, the lengths
// of its horizontal and vertical extent, and the special piece it earns.
class Combine {
public:
    // A cell's (col, row); (-1, -1) for none.
    struct Place {
        int col = -1;
        int row = -1;
    };

    std::vector<Item*> items;
    int vCount = 0;
    int hCount = 0;
    ItemsTypes nextType = ItemsTypes::NONE;

    Item* AddingItem() const { return addingItem; }
    // Adds the piece, counting it along the row or the column it extends.
    void AddingItem(Item* item);
    // The same for a piece whose place the caller already knows.
    void Add(Item* item, Place place);
    // The group is empty, or its last member lies in a column left of the piece.
    bool CompareColumns(const Item& item) const;
    // The group is empty, or its last member lies in a row above the piece.
    bool CompareRows(const Item& item) const;
    // The last member, or none.
    Item* PreviousItem() const;

    // Back to a new, empty group; the member list keeps its storage for the next scan.
    void Reset();

private:
    bool ExtendsRow(Place place) const { return items.empty() || previousPlace_.col < place.col; }
    bool ExtendsColumn(Place place) const { return items.empty() || previousPlace_.row < place.row; }

    Item* addingItem = nullptr;
    Place previousPlace_;
    // The last piece counted horizontally, and vertically.
    Place latestItemPositionH;
    Place latestItemPositionV;
};

}  // namespace tessera
