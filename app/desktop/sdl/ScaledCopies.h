#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "app/desktop/sdl/SurfacePtr.h"

namespace tessera {

// Pictures pre-scaled to the size they are drawn at, for the software renderer: its
// scaled, blended copy is many times slower than a plain blended copy, and a board
// draws the same few sizes frame after frame. Copies unused for a while are dropped.
// Copies are made in the pixel format of the surface drawn on: SDL's fast blended copy
// takes only a source of the target's format, every other pair goes pixel by pixel. Where
// the frame blends copies into that surface itself, they are kept as surfaces, not textures.
class ScaledCopies {
public:
    // A panel's middle, between its left and right borders, where every row is one colour:
    // drawn as shades of those colours, which blend many times faster than a copy.
    struct UniformMiddle {
        int left = 0;
        int right = 0;
        std::vector<SDL_Color> rows;
    };
    // One of texture and pixels is set; neither when no copy could be made. A middle is
    // found only in nine-sliced copies kept as surfaces.
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        const UniformMiddle* middle = nullptr;
    };

    ScaledCopies(SDL_Renderer* renderer, Uint32 format, bool asSurfaces)
        : renderer_(renderer), format_(format), asSurfaces_(asSurfaces) {}

    // The picture at that size.
    Copy Get(SDL_Surface& picture, int width, int height);
    // The picture nine-sliced to that size, corners kept `border` pixels wide from `inset`
    // source pixels, and tinted: a tint, too, sends SDL's blended copy the slow way, and a
    // panel keeps its colour for many frames. One tint is kept a size, so a fading panel
    // costs a copy a frame, not memory.
    Copy GetSliced(SDL_Surface& picture, int inset, int border, int width, int height, SDL_Color tint);
    // The picture stretched to that size by nearest pixel, flipped and turned clockwise by
    // quarter turns, as the renderer draws a turned copy: building that copy costs it more
    // than drawing it.
    Copy GetTurned(SDL_Surface& picture, int width, int height, int turns, bool flipX, bool flipY);
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        SurfacePtr surface;
        UniformMiddle middle;
        std::uint32_t tint = 0;
        std::uint64_t lastUsed = 0;
    };
    // The border is -1 for a plain or turned stretch, which is never tinted; the last is the
    // turn with its flips, 0 for an upright copy.
    using Key = std::tuple<const SDL_Surface*, int, int, int, int>;
    static Copy CopyOf(const Entry& entry);
    Copy Find(const Key& key, std::uint32_t tint);
    Copy Keep(const Key& key, std::uint32_t tint, SurfacePtr scaled, UniformMiddle middle);

    SDL_Renderer* renderer_;
    Uint32 format_;
    bool asSurfaces_;
    std::map<Key, Entry> copies_;
    std::uint64_t frame_ = 0;
};

}  // namespace tessera
