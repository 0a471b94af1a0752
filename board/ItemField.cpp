/*
 * Stores a new value and notifies the owning piece, compiled here because the call needs Item's
 * full definition.
 */
#include "board/ItemField.h"

#include "board/Item.h"

namespace tessera {

template <class T>
ItemField<T>& ItemField<T>::operator=(T value) {
    // Assigning the value already held notifies nobody.
    if (value != value_) {
        value_ = value;
        owner_.FieldChanged();
    }
    return *this;
}

template class ItemField<bool>;
template class ItemField<std::int32_t>;
template class ItemField<ItemsTypes>;

}  // namespace tessera
