#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/desktop/sdl/SurfacePtr.h"
#include "app/render/ArtBook.h"

namespace tessera {

// A picture as the renderer draws it.
struct AtlasEntry {
    SDL_Texture* texture = nullptr;
    // The painted pixels, for renderers that want copies at other sizes.
    SDL_Surface* source = nullptr;
    int width = 0;
    int height = 0;
    Vector2 worldSize = {1.0f, 1.0f};
    int sliceInset = 0;
    // Every pixel the same colour (a plain shade): drawn as a filled rectangle, since the
    // software renderer stretching even a tiny picture across the view costs a frame.
    bool flat = false;
    SDL_Color flatColour{0, 0, 0, 0};
    // Each row a single colour (a vertical gradient): filled band by band, it draws the same
    // as a copy at full size, for no memory and far less time.
    bool uniformRows = false;
};

// The art book's pictures uploaded as textures of one renderer. A name the book lacks
// draws a loud placeholder and logs one warning, so a missing picture shows up at once
// without stopping the game.
class ArtAtlas {
public:
    ArtAtlas(SDL_Renderer* renderer, const ArtBook& book);

    const AtlasEntry& Get(std::string_view name);
    // The same picture in greys, for disabled buttons; made on first use.
    const AtlasEntry& Grey(std::string_view name);

private:
    struct Slot {
        // A grey copy's pixels, which its surface is drawn from; the book keeps the others'.
        std::unique_ptr<RgbaImage> greyImage;
        SurfacePtr ownSurface;
        TexturePtr texture;
        AtlasEntry entry;
    };
    // The surface a slot draws from: over the book's own pixels, or a grey copy.
    Slot Upload(SDL_Surface& surface, Vector2 worldSize, int sliceInset) const;
    Slot Upload(SurfacePtr surface, Vector2 worldSize, int sliceInset) const;
    const AtlasEntry& Uploaded(const Picture& picture);

    SDL_Renderer* renderer_;
    const ArtBook& book_;
    std::map<const Picture*, Slot> entries_;
    std::map<const Picture*, Slot> greys_;
    RgbaImage placeholderImage_;
    Slot placeholder_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace tessera
