#pragma once

#include "model/ItemsTypes.h"

namespace tessera {

// What a swap of two pieces of these kinds adds to its match count for their being special:
// a colour bomb counts as a match with anything but an ingredient (one more with another
// special piece), and any two special pieces count as one. The swap and the bot's swap
// finder judge a swap by the same rule. Inline: the bot's swap finder asks it for every
// swap it tries.
inline int SwapSpecialMatchBonus(ItemsTypes t1, ItemsTypes t2) {
    if (t1 == ItemsTypes::MEGABOMB) {
        return (t2 != ItemsTypes::INGREDIENT ? 1 : 0) + (t2 != ItemsTypes::NONE ? 1 : 0);
    }
    if (t2 == ItemsTypes::MEGABOMB)
        return t1 == ItemsTypes::INGREDIENT ? 1 : (t1 != ItemsTypes::NONE ? 2 : 1);
    return t1 != ItemsTypes::NONE && t2 != ItemsTypes::NONE ? 1 : 0;
}

}  // namespace tessera
