#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/desktop/sdl/SurfacePtr.h"

namespace tessera {

// A line of text rendered once and drawn many times.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // The text was rendered at this pixel size; draw scaled by requested / renderedSize.
    int renderedSize = 0;
};

struct TextStyle {
    int pixelSize = 48;
    SDL_Color colour{255, 255, 255, 255};
    bool outline = false;
    SDL_Color outlineColour{0, 0, 0, 255};
};

// Labels rendered with SDL_ttf and kept as textures, keyed by text, size and colours.
// Sizes are rounded up to a few steps so that a label growing in an animation reuses a
// handful of textures; entries unused for a while are dropped.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, const std::string& fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr for empty text or when no font could be opened.
    const TextImage* Get(const std::string& text, const TextStyle& style);
    // Forgets textures not drawn for a while; call once per frame.
    void EndFrame();

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
    struct Fonts {
        FontPtr fill;
        FontPtr outline;
        int outlineWidth = 0;
    };
    using Key = std::tuple<std::string, int, std::uint32_t, std::uint32_t>;
    struct Entry {
        TexturePtr texture;
        TextImage image;
        std::uint64_t lastUsed = 0;
    };

    static int RenderedSizeFor(int pixelSize);
    Fonts* FontsFor(int renderedSize);
    SurfacePtr Render(const std::string& text, const TextStyle& style, Fonts& fonts) const;

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ttfStarted_ = false;
    bool fontMissingLogged_ = false;
    std::map<int, Fonts> fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace tessera
