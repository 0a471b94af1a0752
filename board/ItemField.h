#pragma once

#include <cstdint>

#include "model/ItemsTypes.h"

namespace tessera {

class Item;

// A field of a piece that the piece's Update reads. A piece with nothing to do sleeps
// through the frames, so every change of such a field, whoever makes it, wakes it; it
// reads and assigns like the plain value.
template <class T>
class ItemField {
public:
    ItemField(Item& owner, T value) : owner_(owner), value_(value) {}
    ItemField(const ItemField&) = default;
    // Chained assignments (a = b = value) pass the value on.
    ItemField& operator=(const ItemField& other) { return *this = other.value_; }
    ItemField& operator=(T value);

    operator T() const { return value_; }

private:
    Item& owner_;
    T value_;
};

// The fields pieces have; the assignment lives with the piece.
extern template class ItemField<bool>;
extern template class ItemField<std::int32_t>;
extern template class ItemField<ItemsTypes>;

}  // namespace tessera
