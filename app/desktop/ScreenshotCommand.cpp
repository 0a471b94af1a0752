/*
 * Brings a game to the requested screen and writes that screen as a picture. SDL is pointed at its
 * dummy drivers first, and the level is looked up before a world is built for it. The frame is
 * drawn only after the driver has succeeded.
 */
#include "app/desktop/ScreenshotCommand.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HeadlessServices.h"
#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/UsageError.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "platform/engine/World.h"

namespace tessera {

int ScreenshotCommand::Run(const ScreenshotRequest& request, const std::filesystem::path& levels) {
    // Nothing here opens a window or a sound device; SDL must not look for one either.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the world, so it is destroyed after the world that runs on its services.
    HeadlessServices headless(levels);
    // The map needs no level file, so the number is checked for the other screens only; level 7 is
    // looked up as "Levels/7".
    if (request.screen != ShotScreen::Map &&
        !headless.resources().LoadText("Levels/" + std::to_string(request.level))) {
        throw UsageError("--level " + std::to_string(request.level) + ": there is no such level in " +
                         levels.string());
    }
    World world(headless.services());
    GameLaunch::Begin(world, request.seed);
    MousePlayer player(world, request.width, request.height);
    ScreenDriver driver(world, player);
    if (!driver.Show(request)) {
        std::cerr << "tessera: no screenshot: " << driver.failure() << "\n";
        return 1;
    }
    if (!RenderToPng(world, request.width, request.height, request.file.string())) return 1;
    std::cout << "tessera: wrote " << request.file.string() << " (" << request.width << "x" << request.height
              << ")\n";
    return 0;
}

}  // namespace tessera
