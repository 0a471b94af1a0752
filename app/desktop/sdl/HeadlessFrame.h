#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/sdl/SdlRenderer.h"
#include "app/desktop/sdl/SurfacePtr.h"
#include "app/render/ArtBook.h"
#include "app/render/Letterbox.h"

namespace tessera {

class GameObject;
class World;

// Frames drawn without a window: SDL's software renderer on a plain surface, so screenshots,
// tests and the frame benchmark need neither a display nor a sound card.
class HeadlessFrame {
public:
    HeadlessFrame(int width, int height, const ArtBook& book);

    // Draws the world as it stands; the world's screen size becomes this frame's view.
    void Draw(World& world, const GameObject* pressedButton = nullptr);

    // The pixel at x, y counted from the top left.
    SDL_Color PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };

    SurfacePtr surface_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    SdlRenderer drawer_;
    Letterbox letterbox_;
};

// One frame of the world written as a PNG file; false (and an error in the world's log)
// when the file cannot be written.
bool RenderToPng(World& world, int width, int height, const std::string& path);

}  // namespace tessera
