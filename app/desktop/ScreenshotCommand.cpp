#include "app/desktop/ScreenshotCommand.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/UsageError.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/NullAnalytics.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/NullAudio.h"
#include "platform/engine/World.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/StreamLog.h"

namespace tessera {

namespace {

// Noon of 1 June 2026, UTC: the lives and the wheel always read the same time.
constexpr std::chrono::seconds kShotTime{1780315200};

}  // namespace

int ScreenshotCommand::Run(const ScreenshotRequest& request, const std::filesystem::path& levels) {
    // Nothing here opens a window or a sound device; SDL must not look for one either.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    StreamLog log(std::cerr);
    DirectoryResources resources({{"Levels/", levels}}, log);
    if (request.screen != ShotScreen::Map && !resources.LoadText("Levels/" + std::to_string(request.level))) {
        throw UsageError("--level " + std::to_string(request.level) + ": there is no such level in " + levels.string());
    }
    MemorySettingsStore settings;
    ManualClock clock{ManualClock::TimePoint{kShotTime}};
    NullAnalytics analytics;
    NullAudio audio;
    NullApplication application;
    World world(Services{&log, &settings, &resources, &clock, &analytics, &audio, &application});
    GameLaunch::Begin(world, request.seed);
    MousePlayer player(world, request.width, request.height);
    ScreenDriver driver(world, player);
    if (!driver.Show(request)) {
        std::cerr << "tessera: no screenshot: " << driver.failure() << "\n";
        return 1;
    }
    if (!RenderToPng(world, request.width, request.height, request.file.string())) return 1;
    std::cout << "tessera: wrote " << request.file.string() << " (" << request.width << "x" << request.height << ")\n";
    return 0;
}

}  // namespace tessera
