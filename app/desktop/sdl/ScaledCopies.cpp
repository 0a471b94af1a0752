#include "app/desktop/sdl/ScaledCopies.h"

#include <cstring>
#include <utility>

#include "app/desktop/sdl/QuarterTurn.h"

namespace tessera {

namespace {

constexpr std::uint64_t kFramesKept = 30;
// Beyond a full high-resolution view a copy costs more memory than the plain draw saves.
constexpr long kLargestCopyPixels = 2160L * 3840L;

constexpr std::uint32_t kUntinted = 0xFFFFFFFFu;

// Empty unless every row between the borders is a single colour.
ScaledCopies::UniformMiddle MiddleOf(const SDL_Surface& copy, int border) {
    ScaledCopies::UniformMiddle middle{border, copy.w - border, {}};
    if (middle.right - middle.left < 2 * border || copy.format->BytesPerPixel != 4) return {};
    middle.rows.reserve(static_cast<std::size_t>(copy.h));
    for (int y = 0; y < copy.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(copy.pixels) + static_cast<std::ptrdiff_t>(y) * copy.pitch;
        std::uint32_t first = 0;
        std::memcpy(&first, row + middle.left * 4, sizeof first);
        for (int x = middle.left + 1; x < middle.right; ++x) {
            if (std::memcmp(row + x * 4, &first, sizeof first) != 0) return {};
        }
        SDL_Color colour;
        SDL_GetRGBA(first, copy.format, &colour.r, &colour.g, &colour.b, &colour.a);
        middle.rows.push_back(colour);
    }
    return middle;
}

std::uint32_t Packed(SDL_Color colour) {
    return static_cast<std::uint32_t>(colour.r) << 24 | static_cast<std::uint32_t>(colour.g) << 16 |
           static_cast<std::uint32_t>(colour.b) << 8 | colour.a;
}

}  // namespace

ScaledCopies::Copy ScaledCopies::CopyOf(const Entry& entry) {
    return {entry.texture.get(), entry.surface.get(), entry.middle.rows.empty() ? nullptr : &entry.middle};
}

ScaledCopies::Copy ScaledCopies::Find(const Key& key, std::uint32_t tint) {
    const auto found = copies_.find(key);
    if (found == copies_.end() || found->second.tint != tint) return {};
    found->second.lastUsed = frame_;
    return CopyOf(found->second);
}

// Stretched in the picture's own format, the only one SDL's linear stretch takes.
ScaledCopies::Copy ScaledCopies::Get(SDL_Surface& picture, int width, int height) {
    if (static_cast<long>(width) * height > kLargestCopyPixels) return {};
    const Key key{&picture, width, height, -1, 0};
    if (const Copy found = Find(key, kUntinted); found.texture != nullptr || found.pixels != nullptr)
        return found;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!scaled || SDL_SoftStretchLinear(&picture, nullptr, scaled.get(), nullptr) != 0) return {};
    return Keep(key, kUntinted, SurfacePtr(SDL_ConvertSurfaceFormat(scaled.get(), format_, 0)), {});
}

// The nine pieces are stretched the way the renderer would stretch them on screen (nearest
// pixel) but once, into a copy the screen then takes unscaled: panels keep their size for
// many frames, and nine scaled blended copies a frame cost the software renderer far more.
ScaledCopies::Copy ScaledCopies::GetSliced(SDL_Surface& picture, int inset, int border, int width, int height,
                                           SDL_Color tint) {
    if (static_cast<long>(width) * height > kLargestCopyPixels || inset <= 0) return {};
    const Key key{&picture, width, height, border, 0};
    if (const Copy found = Find(key, Packed(tint)); found.texture != nullptr || found.pixels != nullptr)
        return found;
    SurfacePtr sliced(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!sliced) return {};
    SDL_FillRect(sliced.get(), nullptr, 0);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&picture, &blend);
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    const int sourceX[4] = {0, inset, picture.w - inset, picture.w};
    const int sourceY[4] = {0, inset, picture.h - inset, picture.h};
    const int targetX[4] = {0, border, width - border, width};
    const int targetY[4] = {0, border, height - border, height};
    bool failed = false;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect source{sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col],
                            sourceY[row + 1] - sourceY[row]};
            SDL_Rect piece{targetX[col], targetY[row], targetX[col + 1] - targetX[col],
                           targetY[row + 1] - targetY[row]};
            if (piece.w <= 0 || piece.h <= 0 || source.w <= 0 || source.h <= 0) continue;
            failed = failed || SDL_BlitScaled(&picture, &source, sliced.get(), &piece) != 0;
        }
    }
    SDL_SetSurfaceBlendMode(&picture, blend);
    if (failed) return {};
    // SDL's own modulation, so the colours are those of a tinted copy drawn on screen.
    SurfacePtr tinted(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format_));
    if (!tinted) return {};
    SDL_SetSurfaceBlendMode(sliced.get(), SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(sliced.get(), tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(sliced.get(), tint.a);
    if (SDL_BlitSurface(sliced.get(), nullptr, tinted.get(), nullptr) != 0) return {};
    UniformMiddle middle = asSurfaces_ ? MiddleOf(*tinted, border) : UniformMiddle{};
    return Keep(key, Packed(tint), std::move(tinted), std::move(middle));
}

ScaledCopies::Copy ScaledCopies::GetTurned(SDL_Surface& picture, int width, int height, int turns, bool flipX,
                                           bool flipY) {
    if (static_cast<long>(width) * height > kLargestCopyPixels || width <= 0 || height <= 0) return {};
    const Key key{&picture, width, height, -1, 1 + turns + (flipX ? 4 : 0) + (flipY ? 8 : 0)};
    if (const Copy found = Find(key, kUntinted); found.texture != nullptr || found.pixels != nullptr)
        return found;
    // In the picture's own format SDL stretches by nearest pixel the way the renderer does.
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!scaled) return {};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&picture, &blend);
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    const bool stretched = SDL_BlitScaled(&picture, nullptr, scaled.get(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(&picture, blend);
    if (!stretched) return {};
    const SurfacePtr turned = QuarterTurn::Of(*scaled, turns, flipX, flipY);
    if (!turned) return {};
    return Keep(key, kUntinted, SurfacePtr(SDL_ConvertSurfaceFormat(turned.get(), format_, 0)), {});
}

ScaledCopies::Copy ScaledCopies::Keep(const Key& key, std::uint32_t tint, SurfacePtr scaled,
                                      UniformMiddle middle) {
    if (!scaled) return {};
    Entry entry{nullptr, nullptr, std::move(middle), tint, frame_};
    if (asSurfaces_) {
        // Run-length coded, a copy's clear pixels cost nothing to blit and its opaque ones a
        // plain copy: only the edges between are blended.
        SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(scaled.get(), 1);
        entry.surface = std::move(scaled);
    } else {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, scaled.get()));
        if (!entry.texture) return {};
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    const Entry& kept = copies_[key] = std::move(entry);
    return CopyOf(kept);
}

void ScaledCopies::EndFrame() {
    ++frame_;
    std::erase_if(copies_, [this](const auto& item) { return frame_ - item.second.lastUsed > kFramesKept; });
}

}  // namespace tessera
