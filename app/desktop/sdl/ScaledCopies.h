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
// Copies are made in the pixel format of the surface drawn on: SDL's fast blended copy
// takes only a source of the target's format, every other pair goes pixel by pixel.
class ScaledCopies {
public:
    ScaledCopies(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

    // A texture of the picture at that size; nullptr when none could be made.
    SDL_Texture* Get(SDL_Surface& picture, int width, int height);
    // The picture nine-sliced to that size, corners kept `border` pixels wide from `inset`
    // source pixels, and tinted: a tint, too, sends SDL's blended copy the slow way, and a
    // panel keeps its colour for many frames. One tint is kept a size, so a fading panel
    // costs a copy a frame, not memory; nullptr when none could be made.
    SDL_Texture* GetSliced(SDL_Surface& picture, int inset, int border, int width, int height, SDL_Color tint);
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        std::uint32_t tint = 0;
        std::uint64_t lastUsed = 0;
    };
    // The border is -1 for a plain stretch, which is never tinted.
    using Key = std::tuple<const SDL_Surface*, int, int, int>;
    SDL_Texture* Find(const Key& key, std::uint32_t tint);
    SDL_Texture* Keep(const Key& key, std::uint32_t tint, SDL_Surface& scaled);

    SDL_Renderer* renderer_;
    Uint32 format_;
    std::map<Key, Entry> copies_;
    std::uint64_t frame_ = 0;
};

}  // namespace tessera
