#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

// One of the wheel's ten segments: the gems it pays and how it shows them.
struct GemWheelOutput {
    std::int32_t value = 0;
    // The picture shown on the segment; empty for none.
    std::string sprite;
    Ref<SpriteRenderer> image;
    Ref<TextLabel> text;
};

}  // namespace tessera
