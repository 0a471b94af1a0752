// The hint search's scan at its worst: a full 9 x 9 board of six colours with no move,
// so every colour, cell and pattern is tried before the scan gives up. The scan runs
// after every settled cascade and every hint display, within one frame.

#include <benchmark/benchmark.h>

#include <string>

#include "board/BoardDump.h"
#include "hints/AI.h"
#include "level/LevelManager.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Equal colours run along the diagonals: no swap anywhere lines up three.
std::string DeadBoard() {
    return testing::PatternDump(9, 9, [](int col, int row) { return std::to_string((col + row) % 6); });
}

void BM_HintScanOfADeadBoard(benchmark::State& state) {
    GameFixture game;
    game.AddLevel(1, testing::OpenLevelText(9, 9, 6));
    game.controller().gameStatus(GameState::PrepareGame);
    if (!game.RunUntil(GameState::Playing, 10.0f) || BoardDump::Load(game.controller(), DeadBoard()) ||
        !AI::THIS) {
        state.SkipWithError("the board did not get ready");
        return;
    }
    game.world.Step(GameFixture::kFrameSeconds);  // the loaded pieces start
    AI& finder = *AI::THIS;
    if (finder.FindMove()) {
        state.SkipWithError("the board has a move");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(finder.FindMove());
}
BENCHMARK(BM_HintScanOfADeadBoard)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tessera

BENCHMARK_MAIN();
