// The board's hot paths on a full 9 x 9 board: the line search and the group builder
// (run several times per cascade step and by every swap), and one whole cascade of a
// swap-sized line, from its start to the settled board, measured as the CPU time of
// stepping the headless game through it at 60 frames per second.

#include <benchmark/benchmark.h>

#include <string>

#include "board/BoardDump.h"
#include "board/CombineManager.h"
#include "level/LevelManager.h"
#include "tests/board/BoardTexts.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

constexpr int kFrameLimit = 60 * 60;  // a minute of game time

// The swap-sized line and a vertical line of three in column 7, so both scans find work.
std::string TwoLinesBoard() {
    return testing::PatternDump(9, 9, [](int col, int row) {
        if ((row == 4 && col >= 3 && col <= 5) || (col == 7 && row >= 0 && row <= 2)) return std::string("0");
        return testing::LineFreeColor(col, row);
    });
}

// A game playing the 9 x 9 level with every piece settled on its cell.
class PlayingBoard {
public:
    PlayingBoard() {
        game.AddLevel(1, testing::OpenLevelText(9, 9, 5));
        game.controller().gameStatus(GameState::PrepareGame);
        ready = game.RunUntil(GameState::Playing, 10.0f) && RunUntilIdle();
    }
    bool RunUntilIdle() {
        return game.world.RunUntil([this] { return !level().DragBlocked() && level().IsAllItemsFallDown(); },
                                   30.0f, GameFixture::kFrameSeconds);
    }
    bool Load(const std::string& dump) {
        if (BoardDump::Load(level(), dump)) return false;
        game.world.Step(GameFixture::kFrameSeconds);  // the loaded pieces start
        return true;
    }
    LevelManager& level() { return game.controller(); }

    GameFixture game;
    bool ready = false;
};

void BM_GetMatches(benchmark::State& state) {
    PlayingBoard board;
    if (!board.ready || !board.Load(TwoLinesBoard())) {
        state.SkipWithError("the board did not get ready");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(board.level().GetMatches(FindSeparating::NONE, 3));
}
BENCHMARK(BM_GetMatches)->Unit(benchmark::kNanosecond);

void BM_GetCombine(benchmark::State& state) {
    PlayingBoard board;
    if (!board.ready || !board.Load(TwoLinesBoard())) {
        state.SkipWithError("the board did not get ready");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(board.level().combineManager->GetCombine());
}
BENCHMARK(BM_GetCombine)->Unit(benchmark::kNanosecond);

void BM_CascadeOfASwapLine(benchmark::State& state) {
    PlayingBoard board;
    if (!board.ready) {
        state.SkipWithError("the board did not get ready");
        return;
    }
    const std::string dump = testing::SwapLineBoard();
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = board.Load(dump);
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the board dump was refused");
            return;
        }
        LevelManager& level = board.level();
        level.DragBlocked(true);
        level.FallingDown();
        for (int frame = 0; level.DragBlocked(); ++frame) {
            if (frame == kFrameLimit) {
                state.SkipWithError("the cascade did not settle");
                return;
            }
            board.game.world.Step(GameFixture::kFrameSeconds);
            frames += 1.0;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CascadeOfASwapLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessera

BENCHMARK_MAIN();
