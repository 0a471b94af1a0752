#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "app/desktop/sdl/SurfacePtr.h"

namespace tessera {

// Pictures pre-scaled to the size they are drawn at, for the software renderer: its
// scaled, blended copy is many times slower than a plain blended copy, and a board
// draws the same few sizes frame after frame. Copies unused for a while are dropped.
class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A texture of the picture at that size; nullptr when none could be made.
    SDL_Texture* Get(SDL_Surface& picture, int width, int height);
    // The picture nine-sliced to that size, corners kept `border` pixels wide from `inset`
    // source pixels; nullptr when none could be made.
    SDL_Texture* GetSliced(SDL_Surface& picture, int inset, int border, int width, int height);
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    // The border is -1 for a plain stretch.
    using Key = std::tuple<const SDL_Surface*, int, int, int>;
    SDL_Texture* Keep(const Key& key, SDL_Surface& scaled);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> copies_;
    std::uint64_t frame_ = 0;
};

}  // namespace tessera
