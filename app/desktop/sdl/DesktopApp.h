#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/sdl/DesktopApplication.h"
#include "app/desktop/sdl/DesktopOptions.h"
#include "app/desktop/sdl/SdlAudio.h"
#include "app/desktop/sdl/SdlRenderer.h"
#include "app/render/ArtBook.h"
#include "app/render/Letterbox.h"
#include "platform/ILog.h"

namespace tessera {

class World;

// The desktop game's window and loop. Made before the world, so that its audio and
// application services can be handed to the world:
//
//   tessera::DesktopApp app(options);
//   services.audio = &app.audio();
//   services.application = &app.application();
//   tessera::World world(services);
//   ... register and load the scene ...
//   return app.Run(world);
class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    IAudio& audio() { return audio_; }
    IApplication& application() { return application_; }

    // Steps and draws the world at the display's rate (60 frames a second without vsync)
    // with real frame times until the application quits. A frame that would look like the
    // one on screen is not drawn, and once the picture stands still the world steps 20 times
    // a second (every event wakes it at once), so a still window rests. 0 on a normal end, 1
    // when no window could be opened.
    int Run(World& world);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };

    bool OpenWindow();
    void FitView(World& world);
    Vector2 windowSize() const;
    bool QuitAsked(const World& world) const;
    void Report(LogLevel level, const std::string& line) const;

    DesktopOptions options_;
    bool videoStarted_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    bool vsync_ = false;
    ArtBook book_;
    std::unique_ptr<SdlRenderer> drawer_;
    SdlAudio audio_;
    DesktopApplication application_;
    Letterbox letterbox_{1, 1};
};

}  // namespace tessera
