// One frame of a busy scene: 200 objects whose behaviours update every frame and 50 live
// routines, half waiting for seconds, half for the next frame. Reports the heap
// allocations made per frame, which should be none once the scene runs.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The replaced operator new hands out malloc memory, so free is the matching release;
// the compiler cannot see that pairing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using namespace tessera;

class Ticker : public Behaviour {
public:
    int ticks = 0;

    Routine EverySeconds(float seconds) {
        for (;;) {
            co_await WaitForSeconds{seconds};
            ++ticks;
        }
    }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }

protected:
    void Update() override { ++ticks; }
};

void WorldStep(benchmark::State& state) {
    World world;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 200; ++i) {
        tickers.push_back(&world.CreateGameObject("object " + std::to_string(i))->AddComponent<Ticker>());
    }
    for (int i = 0; i < 50; ++i) {
        Ticker& owner = *tickers[static_cast<std::size_t>(i)];
        if (i % 2 == 0) {
            owner.StartCoroutine(owner.EverySeconds(0.05f + 0.01f * static_cast<float>(i % 5)));
        } else {
            owner.StartCoroutine(owner.EveryFrame());
        }
    }
    world.RunFor(1.0f);  // warm up: starts done, vectors at their working size

    const long before = allocations.load();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    const long made = allocations.load() - before;

    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["routines"] = static_cast<double>(world.routines().runningCount());
    benchmark::DoNotOptimize(tickers.front()->ticks);
}
BENCHMARK(WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
