/*
 * Hands out textures with the details needed to draw them, uploading a picture at its first use
 * and keeping it for later calls. Get finds the name in the book and goes through Uploaded; Grey
 * does the same with a grey copy in a cache of its own. Both caches are keyed by the picture's
 * address, so the book must keep its pictures in place while the atlas lives. A name the book
 * lacks gets the shared placeholder.
 */
#include "app/desktop/sdl/ArtAtlas.h"

#include <cstdint>
#include <string>

#include "app/desktop/sdl/ImageSurface.h"
#include "app/render/GreyImage.h"
#include "platform/engine/Log.h"

namespace tessera {

namespace {

// The single colour of a picture whose pixels are all alike; false for anything else.
bool FlatColour(SDL_Surface& surface, SDL_Color& colour) {
    // Pixels are compared as 32-bit words, so an empty surface or another depth is turned away
    // before a pixel is read.
    if (surface.w <= 0 || surface.h <= 0 || surface.format->BytesPerPixel != 4) return false;
    SDL_LockSurface(&surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(pixels);
    bool flat = true;
    for (int y = 0; y < surface.h && flat; ++y) {
        // Rows are found by pitch, since they may be padded: with 3 pixels of 4 bytes and a pitch
        // of 16, row 2 starts at byte 32, not 24.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w && flat; ++x) flat = row[x] == first;
    }
    SDL_UnlockSurface(&surface);
    if (flat) SDL_GetRGBA(first, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
    return flat;
}

// True when no row changes colour along its width, though rows may differ from each other, as in a
// top-to-bottom gradient. A picture one pixel wide passes too.
bool UniformRows(SDL_Surface& surface) {
    if (surface.w <= 0 || surface.h <= 0 || surface.format->BytesPerPixel != 4) return false;
    SDL_LockSurface(&surface);
    bool uniform = true;
    for (int y = 0; y < surface.h && uniform; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 1; x < surface.w && uniform; ++x) uniform = row[x] == row[0];
    }
    SDL_UnlockSurface(&surface);
    return uniform;
}

}  // namespace

// Pictures are uploaded when first drawn: a scene shows a small part of the book, and on the
// software renderer every texture is a full copy of its picture's pixels.
ArtAtlas::ArtAtlas(SDL_Renderer* renderer, const ArtBook& book) : renderer_(renderer), book_(book) {
    // Held in a member so that the pixels the surface is made from last as long as the
    // placeholder's entry.
    placeholderImage_ = ArtBook::PaintPlaceholder();
    placeholder_ = Upload(ImageSurface(placeholderImage_), {1.0f, 1.0f}, 0);
}

const AtlasEntry& ArtAtlas::Uploaded(const Picture& picture) {
    if (auto found = entries_.find(&picture); found != entries_.end()) return found->second.entry;
    return (entries_[&picture] = Upload(ImageSurface(picture.image), picture.worldSize, picture.sliceInset))
        .entry;
}

ArtAtlas::Slot ArtAtlas::Upload(SDL_Surface& surface, Vector2 worldSize, int sliceInset) const {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, &surface));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The entry only points at the texture and the surface; the slot or the caller must keep them
    // alive. The texture is null when SDL could not create it, but the sizes are filled in all the
    // same.
    AtlasEntry entry{texture.get(), &surface, surface.w, surface.h, worldSize, sliceInset};
    // Pictures with a slice inset are marked neither flat nor uniform, whatever their pixels. The
    // flat colour is set only when the flag is true.
    entry.flat = sliceInset == 0 && FlatColour(surface, entry.flatColour);
    entry.uniformRows = sliceInset == 0 && UniformRows(surface);
    return Slot{nullptr, nullptr, std::move(texture), entry};
}

ArtAtlas::Slot ArtAtlas::Upload(SurfacePtr surface, Vector2 worldSize, int sliceInset) const {
    Slot slot = Upload(*surface, worldSize, sliceInset);
    // Moving the owner does not move the surface, so the address already stored in the entry stays
    // valid.
    slot.ownSurface = std::move(surface);
    return slot;
}

const AtlasEntry& ArtAtlas::Get(std::string_view name) {
    const Picture* picture = book_.Find(name);
    if (picture != nullptr) return Uploaded(*picture);
    // A missing name is logged once per atlas; otherwise a picture drawn every frame would flood
    // the log.
    if (!warned_.contains(name)) {
        warned_.emplace(name);
        Log::Warning("No picture is painted under the name \"" + std::string(name) +
                     "\"; a placeholder is drawn");
    }
    return placeholder_.entry;
}

const AtlasEntry& ArtAtlas::Grey(std::string_view name) {
    const Picture* picture = book_.Find(name);
    // Get repeats the lookup, so a missing name brings the same warning and placeholder as in
    // colour.
    if (picture == nullptr) return Get(name);
    if (auto found = greys_.find(picture); found != greys_.end()) return found->second.entry;
    auto greyImage = std::make_unique<RgbaImage>(GreyImage(picture->image));
    Slot slot = Upload(ImageSurface(*greyImage), picture->worldSize, picture->sliceInset);
    // The grey copy lives on the heap, so its address survives the slot's move into the map.
    slot.greyImage = std::move(greyImage);
    return (greys_[picture] = std::move(slot)).entry;
}

}  // namespace tessera
