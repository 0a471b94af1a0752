#include "app/desktop/sdl/ScaledCopies.h"

namespace tessera {

namespace {

constexpr std::uint64_t kFramesKept = 30;
// Beyond a full high-resolution view a copy costs more memory than the plain draw saves.
constexpr long kLargestCopyPixels = 2160L * 3840L;

}  // namespace

SDL_Texture* ScaledCopies::Get(SDL_Surface& picture, int width, int height) {
    if (static_cast<long>(width) * height > kLargestCopyPixels) return nullptr;
    const Key key{&picture, width, height, -1};
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!scaled || SDL_SoftStretchLinear(&picture, nullptr, scaled.get(), nullptr) != 0) return nullptr;
    return Keep(key, *scaled);
}

// The nine pieces are stretched the way the renderer would stretch them on screen (nearest
// pixel) but once, into a copy the screen then takes unscaled: panels keep their size for
// many frames, and nine scaled blended copies a frame cost the software renderer far more.
SDL_Texture* ScaledCopies::GetSliced(SDL_Surface& picture, int inset, int border, int width, int height) {
    if (static_cast<long>(width) * height > kLargestCopyPixels || inset <= 0) return nullptr;
    const Key key{&picture, width, height, border};
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    SurfacePtr sliced(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!sliced) return nullptr;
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
            SDL_Rect source{sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col], sourceY[row + 1] - sourceY[row]};
            SDL_Rect piece{targetX[col], targetY[row], targetX[col + 1] - targetX[col], targetY[row + 1] - targetY[row]};
            if (piece.w <= 0 || piece.h <= 0 || source.w <= 0 || source.h <= 0) continue;
            failed = failed || SDL_BlitScaled(&picture, &source, sliced.get(), &piece) != 0;
        }
    }
    SDL_SetSurfaceBlendMode(&picture, blend);
    if (failed) return nullptr;
    return Keep(key, *sliced);
}

SDL_Texture* ScaledCopies::Keep(const Key& key, SDL_Surface& scaled) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, &scaled));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return (copies_[key] = Entry{std::move(texture), frame_}).texture.get();
}

void ScaledCopies::EndFrame() {
    ++frame_;
    std::erase_if(copies_, [this](const auto& item) { return frame_ - item.second.lastUsed > kFramesKept; });
}

}  // namespace tessera
