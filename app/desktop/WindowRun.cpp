#include "app/desktop/WindowRun.h"

#include <SDL.h>

#include <iostream>
#include <optional>
#include <string_view>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HeadlessRun.h"
#include "app/desktop/PlayerServices.h"
#include "app/desktop/QuitSequence.h"
#include "app/desktop/WindowLifecycle.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "app/replay/ReplayRecorder.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// DesktopApp::Run's answer when it had no window to run in.
constexpr int kNoWindow = 1;

// Without a display SDL may still open a window, on its offscreen or dummy driver: one
// nobody can see or click.
bool NobodySeesTheWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::string_view(driver) == "offscreen" ||
           std::string_view(driver) == "dummy";
}

// The game's end in a window; nothing when no window a player can see could be opened.
std::optional<int> RunInWindow(PlayerServices& player) {
    DesktopOptions desktop;
    desktop.log = &player.log();
    DesktopApp app(desktop);
    if (NobodySeesTheWindow()) return std::nullopt;
    World world(player.For(app.audio(), app.application()));
    player.Join(world);
    // Every level played is kept as a replay, so a bug report can carry the game that showed it.
    ReplayRecorder::Attach(world, player.dataDirectory() / "replays");
    GameLaunch::Begin(world, GameLaunch::SeedFrom(player.clock()));
    WindowLifecycle lifecycle(world);
    const int result = app.Run(world);
    if (result == kNoWindow) return std::nullopt;
    QuitSequence::Run(world, player.settings());
    return result;
}

}  // namespace

int WindowRun::Run(PlayerServices& player, const std::filesystem::path& levels) {
    if (const std::optional<int> result = RunInWindow(player)) return *result;
    std::cerr << "tessera: no window could be opened (no display?); running without one instead\n";
    return HeadlessRun::Run(player, levels);
}

}  // namespace tessera
