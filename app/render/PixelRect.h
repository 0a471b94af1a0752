#pragma once

namespace tessera {

// A rectangle of whole pixels on a target, from its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

}  // namespace tessera
