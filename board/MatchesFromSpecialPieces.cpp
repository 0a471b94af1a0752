/*
 * Scores a swap from the kinds of its two pieces, with the same result in either order.
 */
#include "board/MatchesFromSpecialPieces.h"

namespace tessera {

int MatchesFromSpecialPieces(ItemsTypes t1, ItemsTypes t2) {
    if (t1 == ItemsTypes::MEGABOMB) {
        // A plain partner gives 1 + 0, a striped one 1 + 1.
        return (t2 != ItemsTypes::INGREDIENT ? 1 : 0) + (t2 != ItemsTypes::NONE ? 1 : 0);
    }
    if (t2 == ItemsTypes::MEGABOMB) return t1 == ItemsTypes::INGREDIENT ? 1 : (t1 != ItemsTypes::NONE ? 2 : 1);
    return t1 != ItemsTypes::NONE && t2 != ItemsTypes::NONE ? 1 : 0;
}

}  // namespace tessera
