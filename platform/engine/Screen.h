#pragma once

namespace tessera {

// The window size in pixels of the current world, as the host last reported it.
class Screen {
public:
    static int width();
    static int height();
};

}  // namespace tessera
