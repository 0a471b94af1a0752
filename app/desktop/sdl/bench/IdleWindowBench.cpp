/*
 * Measures how much processor time the game uses while it is left alone in a window. Run starts
 * the game at its launch state, sets two SDL timers and hands control to DesktopApp's loop. The
 * first timer samples the clocks once things have settled; the second samples them again and posts
 * the quit that ends the loop. Run then works from the difference.
 */
#include "app/desktop/sdl/bench/IdleWindowBench.h"

#include <SDL.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HeadlessServices.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "level/LevelManager.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr Uint32 kSettleMilliseconds = 3000;

struct Sample {
    double processorSeconds = 0.0;
    std::chrono::steady_clock::time_point at;
};

// Adds user and system time for the whole process and pairs the sum with the wall clock. A timeval
// of 2 s and 500000 us becomes 2.5.
Sample Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), std::chrono::steady_clock::now()};
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The timers run on SDL's timer thread: they only take a sample or post the quit.
struct Measurement {
    Sample settled;
    Sample ended;
    std::atomic<int> samples{0};
};

Uint32 TakeSettled(Uint32, void* data) {
    auto* measurement = static_cast<Measurement*>(data);
    measurement->settled = Now();
    // Stored after the sample it announces. The atomic makes the finished sample visible to Run
    // when it reads the counter.
    measurement->samples = 1;
    // Returning 0 stops SDL from repeating the timer, so each sample is taken once.
    return 0;
}

Uint32 TakeEndAndQuit(Uint32, void* data) {
    auto* measurement = static_cast<Measurement*>(data);
    measurement->ended = Now();
    measurement->samples = 2;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

}  // namespace

int IdleWindowBench::Run(double seconds, const std::filesystem::path& levels) {
    DesktopOptions options;
    DesktopApp app(options);
    const char* driver = SDL_GetCurrentVideoDriver();
    std::printf("still map in a window (video driver %s), %.1f s after %.1f s to settle:\n",
                driver != nullptr ? driver : "none", seconds, kSettleMilliseconds / 1000.0);
    HeadlessServices headless(levels);
    Services services = headless.services();
    services.audio = &app.audio();
    services.application = &app.application();
    World world(services);
    GameLaunch::Begin(world, 1);
    Measurement measurement;
    SDL_InitSubSystem(SDL_INIT_TIMER);
    SDL_AddTimer(kSettleMilliseconds, TakeSettled, &measurement);
    // Both delays count from about the same moment: for 2 seconds this timer fires at 5000 ms,
    // 2000 ms after the first.
    SDL_AddTimer(kSettleMilliseconds + static_cast<Uint32>(seconds * 1000.0), TakeEndAndQuit, &measurement);
    const int result = app.Run(world);
    // A window closed early can still end with result 0, so the counter must also show that the
    // final sample was taken.
    if (result != 0 || measurement.samples != 2) {
        std::fprintf(stderr, "tessera-frame-bench: the window did not run its course\n");
        return 1;
    }
    const double wall = std::chrono::duration<double>(measurement.ended.at - measurement.settled.at).count();
    const double busy = measurement.ended.processorSeconds - measurement.settled.processorSeconds;
    const bool onMap = LevelManager::THIS != nullptr && LevelManager::THIS->gameStatus() == GameState::Map;
    // For example, 0.05 s busy over 2 s is 2.5 %. Several busy threads can take it above 100 %.
    std::printf("  %s; processor %.3f s over %.2f s: %.1f %% of one core\n",
                onMap ? "on the map" : "NOT on the map", busy, wall, wall > 0.0 ? busy / wall * 100.0 : 0.0);
    std::printf("  peak resident memory: %.1f MB\n", PeakResidentMegabytes());
    return 0;
}

}  // namespace tessera
