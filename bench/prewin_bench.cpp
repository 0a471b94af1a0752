// How long the closing sequence of a won level runs, in game time, over bot games of every
// shipped level: from the win (PreWinAnimations) to the completion menu (Win). Prints, per
// level, the games won and the 50th, 99th percentile and longest sequence.
//
//     ./build/bench/prewin_bench [--runs N] [--levels DIR] [LEVEL...]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/sim/commands/BotPlayer.h"
#include "app/sim/commands/HeadlessGame.h"
#include "bench/BotBench.h"
#include "level/LevelManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NullLog.h"
#include "platform/engine/World.h"
#include "platform/services/CachedResources.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {
namespace {

// Notes the game time at which the level enters its closing sequence.
class PreWinClock : public Behaviour {
public:
    float started = -1.0f;

protected:
    void Update() override {
        const LevelManager* level = LevelManager::THIS;
        if (level == nullptr) return;
        const float now = world().time().time();
        if (level->gameStatus() == GameState::PreWinAnimations && started < 0.0f) started = now;
    }
};

// The closing sequence's length of the bot's game of `seed`, or a negative value when the
// level was not won.
float PreWinSeconds(IResources& levels, int level, std::uint64_t seed) {
    HeadlessGame game(levels, seed);
    if (!game.StartLevel(level)) return -1.0f;
    auto& clock = game.controller().world().CreateGameObject("PreWinClock")->AddComponent<PreWinClock>();
    BotPlayer bot(seed);
    bot.PlayOut(game);
    // The bot stops in the frame that showed the completion menu.
    if (clock.started < 0.0f || game.controller().gameStatus() != GameState::Win) return -1.0f;
    return game.controller().world().time().time() - clock.started;
}

float Percentile(std::vector<float> sorted, double share) {
    if (sorted.empty()) return 0.0f;
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    using namespace tessera;
    const bench::BotBenchOptions options = bench::BotBenchOptions::Parse(argc, argv);
    NullLog quiet;
    DirectoryResources files({{"Levels/", options.folder}}, quiet);
    CachedResources levels(files);
    std::printf("level won p50_s p99_s max_s\n");
    float worstP99 = 0.0f;
    for (const int level : options.levels) {
        const std::vector<float> lengths = bench::PlaySeeds<float>(
            options.runs, [&](std::uint64_t seed) { return PreWinSeconds(levels, level, seed); });
        std::vector<float> seconds;
        for (const float length : lengths) {
            if (length >= 0.0f) seconds.push_back(length);
        }
        std::sort(seconds.begin(), seconds.end());
        const float p99 = Percentile(seconds, 0.99);
        worstP99 = std::max(worstP99, p99);
        std::printf("%d %zu/%d %.1f %.1f %.1f\n", level, seconds.size(), options.runs,
                    Percentile(seconds, 0.5), p99, seconds.empty() ? 0.0f : seconds.back());
    }
    std::printf("worst p99: %.1f s\n", worstP99);
    return 0;
}
