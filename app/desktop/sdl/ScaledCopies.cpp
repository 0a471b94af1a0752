#include "app/desktop/sdl/ScaledCopies.h"

namespace tessera {

namespace {

constexpr std::uint64_t kFramesKept = 30;
// Beyond a full high-resolution view a copy costs more memory than the plain draw saves.
constexpr long kLargestCopyPixels = 2160L * 3840L;

}  // namespace

SDL_Texture* ScaledCopies::Get(SDL_Surface& picture, int width, int height) {
    if (static_cast<long>(width) * height > kLargestCopyPixels) return nullptr;
    const Key key{&picture, width, height};
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!scaled || SDL_SoftStretchLinear(&picture, nullptr, scaled.get(), nullptr) != 0) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, scaled.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return (copies_[key] = Entry{std::move(texture), frame_}).texture.get();
}

void ScaledCopies::EndFrame() {
    ++frame_;
    std::erase_if(copies_, [this](const auto& item) { return frame_ - item.second.lastUsed > kFramesKept; });
}

}  // namespace tessera
