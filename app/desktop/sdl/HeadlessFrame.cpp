/*
 * Draws a world into a surface in memory and reads the result back as single pixels or a PNG. Draw
 * has to come before either reading, and RenderToPng runs the whole sequence for one picture.
 */
#include "app/desktop/sdl/HeadlessFrame.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

SDL_Surface* MakeSurface(int width, int height) {
    // Sizes below 1 are raised to 1, and the letterbox takes its size from the surface, so it
    // follows the raised values.
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                          SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

// The members are built in declaration order, each from the ones before: the renderer draws on the
// surface and the drawer uses both. They are destroyed in reverse, so the surface goes after its
// users.
HeadlessFrame::HeadlessFrame(int width, int height, const ArtBook& book)
    : surface_(MakeSurface(width, height)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      drawer_(renderer_.get(), book, surface_.get()),
      letterbox_(surface_->w, surface_->h) {}

void HeadlessFrame::Draw(World& world, const GameObject* pressedButton) {
    WorldScope scope(world);
    world.SetScreenSize(letterbox_.view().w, letterbox_.view().h);
    drawer_.Draw(world, letterbox_, pressedButton);
    // SDL may queue drawing commands; presenting flushes them to the surface, where PixelAt and
    // SavePng read.
    SDL_RenderPresent(renderer_.get());
}

SDL_Color HeadlessFrame::PixelAt(int x, int y) const {
    // Points outside the surface read as transparent black.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t pixel = 0;
    // Four bytes a pixel, as the surface is made with 32 bits; rows are stepped by pitch because
    // they may be padded.
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    SDL_Color colour;
    SDL_GetRGBA(pixel, surface_->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

bool HeadlessFrame::SavePng(const std::string& path) const {
    return IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

bool RenderToPng(World& world, int width, int height, const std::string& path) {
    // Painted once per process: a tool taking many screenshots pays for the art once.
    static const ArtBook book;
    HeadlessFrame frame(width, height, book);
    frame.Draw(world);
    if (frame.SavePng(path)) return true;
    // The scope inside Draw ended when it returned, so another is opened for the error to reach
    // this world's log.
    WorldScope scope(world);
    Log::Error("The screenshot " + path + " could not be written: " + IMG_GetError());
    return false;
}

}  // namespace tessera
