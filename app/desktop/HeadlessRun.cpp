/*
 * Plays one second of the player's game with silent sound and no window, then prints what came of
 * it and shuts down. The services join the world before the scene is launched, and the quit
 * sequence comes last, while the world still exists.
 */
#include "app/desktop/HeadlessRun.h"

#include <iostream>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/PlayerServices.h"
#include "app/desktop/QuitSequence.h"
#include "level/LevelManager.h"
#include "model/GameState.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/NullAudio.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kRunSeconds = 1.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

int HeadlessRun::Run(PlayerServices& player, const std::filesystem::path& levels) {
    NullAudio audio;
    NullApplication application;
    World world(player.For(audio, application));
    player.Join(world);
    GameLaunch::Begin(world, GameLaunch::SeedFrom(player.clock()));
    // One second in steps of a sixtieth comes to about 60 frames, well past the first, at whose
    // end the scene is built.
    world.RunFor(kRunSeconds, kFrameSeconds);

    const LevelManager* controller = LevelManager::THIS;
    std::cout << "tessera: ran " << world.time().frameCount() << " frames without a window\n"
              << "state: " << (controller ? ToString(controller->gameStatus()) : "no level controller")
              << "\n"
              << "levels: " << GameLaunch::CountLevels(player.resources()) << " found in " << levels.string()
              << "\n"
              << "data directory: " << player.dataDirectory().string() << "\n";
    QuitSequence::Run(world, player.settings());
    // The pointer is only tested, not followed, as the quit sequence has already run.
    return controller ? 0 : 1;
}

}  // namespace tessera
