#include "app/desktop/sdl/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/desktop/sdl/ImageSurface.h"
#include "app/desktop/sdl/SdlInput.h"
#include "app/render/InterfaceHitTest.h"
#include "platform/ILog.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Once the picture has stood still this many frames the world steps at the rest rate, well
// within the longest frame step, so no game time is lost.
constexpr int kStillFramesBeforeRest = 30;
constexpr double kRestStepSeconds = 1.0 / 20.0;
constexpr const char* kIconPicture = "piece/2";

// Without a graphics device (no DRM render node, as under Xvfb or in a plain virtual
// machine) OpenGL is Mesa's software rasteriser: some 80 MB of resident memory and no
// faster for this game than SDL's own software renderer drawing straight to the window
// (with no GL framebuffer beneath it either). A renderer the player names in
// SDL_RENDER_DRIVER is left to SDL.
bool OpenGlWouldBeSoftware() {
#if defined(__linux__)
    if (SDL_getenv("SDL_RENDER_DRIVER") != nullptr) return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)), audio_(options_.log) {
    // Touches arrive as finger events; the mouse must not pose as a finger as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoStarted_) {
        Report(LogLevel::Error, std::string("The video system could not start: ") + SDL_GetError());
        return;
    }
    if (OpenWindow()) drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), book_);
}

// The order matters: the drawer uses the renderer and the renderer belongs to the window. All
// three are released here because the members' own destructors would run only after the video
// system had shut down.
DesktopApp::~DesktopApp() {
    drawer_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopApp::Report(LogLevel level, const std::string& line) const {
    if (options_.log != nullptr) options_.log->Write(level, line);
}

bool DesktopApp::OpenWindow() {
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        Report(LogLevel::Error, std::string("The window could not be opened: ") + SDL_GetError());
        return false;
    }
    if (const Picture* icon = book_.Find(kIconPicture)) {
        const SurfacePtr surface = ImageSurface(icon->image);
        SDL_SetWindowIcon(window_.get(), surface.get());
    }
    if (OpenGlWouldBeSoftware()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        Report(LogLevel::Error, std::string("No renderer for the window: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    vsync_ =
        SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Report(LogLevel::Info,
           std::string("Drawing with the ") + info.name + " renderer" + (vsync_ ? ", vsync on" : ""));
    return true;
}

Vector2 DesktopApp::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The view follows the drawable size, which is larger than the window on high-DPI screens.
void DesktopApp::FitView(World& world) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    letterbox_ = Letterbox(width, height);
    world.SetScreenSize(letterbox_.view().w, letterbox_.view().h);
}

// The world may have been given another application service, or none, so both places are asked.
bool DesktopApp::QuitAsked(const World& world) const {
    const IApplication* hosted = world.services().application;
    return application_.QuitRequested() || (hosted != nullptr && hosted->QuitRequested());
}

int DesktopApp::Run(World& world) {
    if (!drawer_) return 1;
    SdlInput input(world, application_);
    world.input().SetPointerOverUiQuery([this, &world] {
        return InterfaceHitTest::ElementAt(world, letterbox_, world.input().mousePosition()) != nullptr;
    });
    bool presented = false;
    int stillFrames = 0;
    world.SetDrawHook([this, &world, &input, &presented, &stillFrames] {
        presented = drawer_->DrawIfChanged(world, letterbox_, input.pressedButton(), input.focusedField());
        if (presented) SDL_RenderPresent(renderer_.get());
        stillFrames = presented ? 0 : stillFrames + 1;
    });
    FitView(world);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto secondsSince = [ticksPerSecond](Uint64 then) {
        return static_cast<double>(SDL_GetPerformanceCounter() - then) / ticksPerSecond;
    };
    Uint64 last = SDL_GetPerformanceCounter();
    while (!QuitAsked(world)) {
        // A presented frame has waited for the display when vsync is on; otherwise the loop
        // sleeps in the wait for events until the next step is due, rarer while the picture
        // stands still. Any event wakes it at once.
        const double interval = stillFrames >= kStillFramesBeforeRest ? kRestStepSeconds : kFrameSeconds;
        const double wait = presented && vsync_ ? 0.0 : interval - secondsSince(last);
        SDL_Event event;
        bool pending = wait > 0.0
                           ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) != 0
                           : SDL_PollEvent(&event) != 0;
        while (pending) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                FitView(world);
            if (event.type == SDL_WINDOWEVENT) drawer_->Invalidate();
            input.Handle(event, letterbox_, windowSize());
            stillFrames = 0;
            pending = SDL_PollEvent(&event) != 0;
        }
        if (QuitAsked(world)) break;
        audio_.Update();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        world.Step(static_cast<float>(std::min(elapsed, static_cast<double>(options_.longestFrameSeconds))));
    }
    world.SetDrawHook({});
    world.input().SetPointerOverUiQuery({});
    return 0;
}

}  // namespace tessera
