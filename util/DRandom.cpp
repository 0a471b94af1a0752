/*
 * Gives callers one shared IRandom whose draws all come from Random::Range.
 */
#include "util/DRandom.h"

#include "platform/engine/Random.h"

namespace tessera {

IRandom& DRandom::GlobalRandom() {
    static DRandom global;
    return global;
}

int DRandom::Next(int minValue, int maxValue) { return Random::Range(minValue, maxValue); }

}  // namespace tessera
