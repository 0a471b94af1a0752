#pragma once

#include "model/ItemsTypes.h"

namespace tessera {

// What a swap of two pieces of these kinds adds to its match count for their being special:
// a colour bomb counts as a match with anything but an ingredient (one more with another
// special piece), and any two special pieces count as one. The swap and the bot's swap
// finder judge a swap by the same rule.
int MatchesFromSpecialPieces(ItemsTypes t1, ItemsTypes t2);

}  // namespace tessera
