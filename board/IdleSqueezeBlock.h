#pragma once

#include <cstddef>

#include "platform/engine/FloatLanes.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// Four idle squeeze loops side by side, a loop a lane, in the form the step works on all
// lanes at once (IdleSqueezeStep.h). Plain floats: a header that lists blocks needs no
// vector type.
struct IdleSqueezeBlock {
    static constexpr std::size_t kLanes = kFloatLanes;
    static constexpr std::size_t kAlignment = kLanes * sizeof(float);

    alignas(kAlignment) float width[kLanes] = {};
    alignas(kAlignment) float height[kLanes] = {};
    alignas(kAlignment) float squeezedWidth[kLanes] = {};
    alignas(kAlignment) float restWidth[kLanes] = {};
    // The speed, negative while narrowing (the speed drawn is never zero).
    alignas(kAlignment) float velocity[kLanes] = {};
    // Where each lane's step is written: the piece's scale.
    Vector3* scale[kLanes] = {};
};

}  // namespace tessera
