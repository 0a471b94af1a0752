/*
 * Turns labels into textures and hands out the same one until it has gone unused for a while. Get
 * rounds the size to a step, looks up the key, and on a miss opens the fonts, renders a surface
 * and uploads it. EndFrame advances the frame counter that Get stamps on entries, and its sweep
 * compares against those stamps.
 */
#include "app/desktop/sdl/TextCache.h"

#include <algorithm>
#include <array>

#include "platform/engine/Log.h"

namespace tessera {

namespace {

// Must stay ascending, since RenderedSizeFor does a binary search.
constexpr std::array<int, 22> kRenderedSizes = {8,  10, 12, 14, 16, 18, 20, 24,  28,  32,  36,
                                                40, 46, 52, 60, 68, 78, 90, 104, 120, 140, 160};
constexpr std::uint64_t kFramesKept = 120;

// The low byte is fixed at 0xFF so that a black outline (0x000000FF) differs from no outline (0).
// Without an outline its colour is left out of the key, so such labels share an entry.
std::uint32_t Packed(SDL_Color colour, bool used = true) {
    if (!used) return 0;
    return (static_cast<std::uint32_t>(colour.r) << 24) | (static_cast<std::uint32_t>(colour.g) << 16) |
           (static_cast<std::uint32_t>(colour.b) << 8) | 0xFFu;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontPath)
    : renderer_(renderer), fontPath_(fontPath) {
    // SDL_ttf counts its users, so every cache starts and stops it for itself.
    ttfStarted_ = TTF_Init() == 0;
}

TextCache::~TextCache() {
    // Fonts must be closed before TTF_Quit, and the members would otherwise be destroyed only
    // after this body.
    entries_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

int TextCache::RenderedSizeFor(int pixelSize) {
    const auto step = std::lower_bound(kRenderedSizes.begin(), kRenderedSizes.end(), pixelSize);
    return step != kRenderedSizes.end() ? *step : kRenderedSizes.back();
}

TextCache::Fonts* TextCache::FontsFor(int renderedSize) {
    if (auto found = fonts_.find(renderedSize); found != fonts_.end()) return &found->second;
    // The outline is a setting of the font handle, so fill and outline each get their own. Its
    // width is 2 at size 28 and never below 1.
    Fonts fonts{FontPtr(TTF_OpenFont(fontPath_.c_str(), renderedSize)),
                FontPtr(TTF_OpenFont(fontPath_.c_str(), renderedSize)), std::max(1, renderedSize / 14)};
    if (!fonts.fill || !fonts.outline) {
        if (!fontMissingLogged_) {
            fontMissingLogged_ = true;
            Log::Error("The font " + fontPath_ + " could not be opened: " + TTF_GetError() +
                       "; text is not drawn");
        }
        // Nothing is stored on failure, so the next call tries to open the font again, but the
        // error is logged once.
        return nullptr;
    }
    TTF_SetFontOutline(fonts.outline.get(), fonts.outlineWidth);
    // Labels are centred on their object, and so is every line of a label.
    TTF_SetFontWrappedAlign(fonts.fill.get(), TTF_WRAPPED_ALIGN_CENTER);
    TTF_SetFontWrappedAlign(fonts.outline.get(), TTF_WRAPPED_ALIGN_CENTER);
    return &(fonts_[renderedSize] = std::move(fonts));
}

SurfacePtr TextCache::Render(const std::string& text, const TextStyle& style, Fonts& fonts) const {
    // Wrap width 0 breaks lines only at newlines in the text.
    SurfacePtr fill(TTF_RenderUTF8_Blended_Wrapped(fonts.fill.get(), text.c_str(), style.colour, 0));
    if (!fill || !style.outline) return fill;
    SurfacePtr outlined(
        TTF_RenderUTF8_Blended_Wrapped(fonts.outline.get(), text.c_str(), style.outlineColour, 0));
    if (!outlined) return fill;
    // The outlined picture is larger by the outline width on every side, so the fill is shifted by
    // that much to sit in its middle.
    SDL_Rect at{fonts.outlineWidth, fonts.outlineWidth, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), nullptr, outlined.get(), &at);
    return outlined;
}

const TextImage* TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || !ttfStarted_) return nullptr;
    const int renderedSize = RenderedSizeFor(std::max(style.pixelSize, 1));
    Key key{text, renderedSize, Packed(style.colour), Packed(style.outlineColour, style.outline)};
    if (auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.image;
    }
    Fonts* fonts = FontsFor(renderedSize);
    if (fonts == nullptr) return nullptr;
    SurfacePtr surface = Render(text, style, *fonts);
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Takes the raw pointer before the texture is moved into the entry. Width and height include
    // the outline.
    const TextImage image{texture.get(), surface->w, surface->h, renderedSize};
    Entry& entry = entries_[std::move(key)] = Entry{std::move(texture), image, frame_};
    // Map nodes do not move when others are added, so the pointer holds until EndFrame drops this
    // entry.
    return &entry.image;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // Sweeps run every 60 frames, so an entry last used at frame 0 survives the one at 120 and
    // goes at 180.
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kFramesKept; });
}

}  // namespace tessera
