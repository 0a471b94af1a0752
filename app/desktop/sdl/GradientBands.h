#pragma once

#include <SDL.h>

#include <vector>

namespace tessera {

// A picture whose rows are each one colour (a vertical gradient) as bands of equal rows, at
// the height it is drawn: the software renderer fills such a backdrop band by band for a
// fraction of what stretching even a one-pixel-wide copy of it across the view costs.
class GradientBands {
public:
    struct Band {
        int top = 0;
        int height = 0;
        SDL_Color colour{0, 0, 0, 0};
    };

    // The picture stretched to `height` rows the way its one-pixel-wide copy is; empty when
    // it cannot be. Kept until asked for another picture or height.
    const std::vector<Band>& Of(SDL_Surface& picture, int height);

private:
    const SDL_Surface* picture_ = nullptr;
    int height_ = 0;
    std::vector<Band> bands_;
};

}  // namespace tessera
