#include "app/sim/commands/BotGame.h"

#include "app/replay/ReplayRecorder.h"
#include "app/sim/commands/BotPlayer.h"
#include "app/sim/commands/HeadlessGame.h"
#include "level/LevelManager.h"

namespace tessera {

BotGame::Outcome BotGame::Play(IResources& levels, int level, std::uint64_t seed,
                               const std::function<void(const LevelManager&)>& atEnd) {
    Outcome outcome;
    outcome.seed = seed;
    HeadlessGame game(levels, seed);
    ReplayRecorder& recorder = ReplayRecorder::Attach(game.controller().world(), seed);
    outcome.loaded = game.StartLevel(level);
    if (outcome.loaded) {
        BotPlayer bot(seed);
        bot.PlayOut(game);
        outcome.swaps = bot.swaps();
    }
    recorder.Finish();
    outcome.replay = recorder.replay();
    outcome.end = ReplayRecorder::EndOf(game.controller());
    outcome.won = game.controller().gameStatus() == GameState::Win;
    if (atEnd) atEnd(game.controller());
    return outcome;
}

}  // namespace tessera
