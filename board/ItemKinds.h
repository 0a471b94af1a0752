/*
 * Tells the two line-clearing types apart from the rest.
 */
#pragma once

#include "model/ItemsTypes.h"

namespace tessera {

inline bool IsStriped(ItemsTypes type) {
    return type == ItemsTypes::VERTICAL_STRIPPED || type == ItemsTypes::HORIZONTAL_STRIPPED;
}

}  // namespace tessera
