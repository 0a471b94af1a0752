#include "app/desktop/sdl/DesktopApp.h"

#include <algorithm>

#include "app/desktop/sdl/ImageSurface.h"
#include "app/desktop/sdl/SdlInput.h"
#include "app/render/InterfaceHitTest.h"
#include "platform/ILog.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kIconPicture = "piece/2";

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
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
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
    world.SetDrawHook([this, &world, &input] {
        drawer_->Draw(world, letterbox_, input.pressedButton(), input.focusedField());
        SDL_RenderPresent(renderer_.get());
    });
    FitView(world);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!QuitAsked(world)) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                FitView(world);
            input.Handle(event, letterbox_, windowSize());
        }
        if (QuitAsked(world)) break;
        audio_.Update();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        world.Step(static_cast<float>(std::min(elapsed, static_cast<double>(options_.longestFrameSeconds))));
        if (!vsync_) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        }
    }
    world.SetDrawHook({});
    world.input().SetPointerOverUiQuery({});
    return 0;
}

}  // namespace tessera
