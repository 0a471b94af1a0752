#include "app/desktop/WindowRun.h"

#include <iostream>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HeadlessRun.h"
#include "app/desktop/PlayerServices.h"
#include "app/desktop/QuitSequence.h"
#include "app/desktop/WindowLifecycle.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// DesktopApp::Run's answer when it had no window to run in.
constexpr int kNoWindow = 1;

}  // namespace

int WindowRun::Run(PlayerServices& player, const std::filesystem::path& levels) {
    DesktopOptions desktop;
    desktop.log = &player.log();
    int result = 0;
    {
        DesktopApp app(desktop);
        World world(player.For(app.audio(), app.application()));
        player.Join(world);
    GameLaunch::Begin(world, GameLaunch::SeedFrom(player.clock()));
        WindowLifecycle lifecycle(world);
        result = app.Run(world);
        if (result != kNoWindow) {
            QuitSequence::Run(world, player.settings());
            return result;
        }
    }
    std::cerr << "tessera: no window could be opened (no display?); running without one instead\n";
    return HeadlessRun::Run(player, levels);
}

}  // namespace tessera
