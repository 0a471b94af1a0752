/*
 * Brings the real game's level into play without a window and prints how long its updates and
 * draws take. Run starts the game on headless services, draws a first frame for the start-up
 * figure, then has ScreenDriver reach the level. MeasureAt then runs twice on that one world, so
 * the larger size carries on from where the smaller one left the game.
 */
#include "app/desktop/sdl/bench/GameFrameBench.h"

#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HeadlessServices.h"
#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "app/desktop/sdl/HeadlessFrame.h"
#include "app/desktop/sdl/bench/Percentile.h"
#include "app/render/ArtBook.h"
#include "level/LevelManager.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = ScreenDriver::kFrameSeconds;
constexpr int kBenchLevel = 1;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Report(const char* what, const std::vector<double>& samples) {
    std::printf("  %s median %7.3f ms, p99 %7.3f ms\n", what, Percentile(samples, 0.5),
                Percentile(samples, 0.99));
}

void MeasureAt(World& world, const ArtBook& book, int width, int height, int frames,
               const std::filesystem::path& png) {
    HeadlessFrame frame(width, height, book);
    frame.Draw(world);  // the first draw at a size renders its text and scaled copies
    std::vector<double> updates;
    std::vector<double> draws;
    // The push into updates falls inside the span timed as drawing, so reserving keeps a
    // reallocation out of those samples.
    updates.reserve(static_cast<std::size_t>(frames));
    draws.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point before = Clock::now();
        world.Step(kFrameSeconds);
        // One reading ends the update and begins the draw, so no time between the two goes
        // uncounted.
        const Clock::time_point stepped = Clock::now();
        frame.Draw(world);
        updates.push_back(Milliseconds(stepped - before));
        draws.push_back(Milliseconds(Clock::now() - stepped));
    }
    std::printf("level %d in play at %d x %d, %d frames:\n", kBenchLevel, width, height, frames);
    Report("update", updates);
    Report("draw  ", draws);
    if (png.empty()) return;
    // For "shot.png" at 540 x 960 this gives "shot-540x960.png" in the same folder. The size in
    // the name keeps the second call from overwriting the first call's picture.
    std::filesystem::path sized = png;
    sized.replace_filename(png.stem().string() + "-" + std::to_string(width) + "x" + std::to_string(height) +
                           png.extension().string());
    if (!frame.SavePng(sized.string())) std::fprintf(stderr, "could not write %s\n", sized.c_str());
}

// ru_maxrss is in kilobytes on Linux.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int GameFrameBench::Run(int frames, Clock::time_point start, const std::filesystem::path& levels,
                        const std::filesystem::path& png) {
    HeadlessServices headless(levels);
    World world(headless.services());
    GameLaunch::Begin(world, 1);
    const ArtBook book;
    MousePlayer mouse(world, 540, 960);
    ScreenDriver driver(world, mouse);
    world.Step(kFrameSeconds);  // builds the scene
    HeadlessFrame first(540, 960, book);
    first.Draw(world);
    const Clock::time_point firstFrame = Clock::now();
    std::printf("real game, start to first frame drawn (window-less, 540 x 960): %8.2f ms\n",
                Milliseconds(firstFrame - start));

    // Must succeed before LevelManager::THIS is read below and before anything is timed; otherwise
    // the driver's reason is printed and 1 returned.
    if (!driver.PlayLevel(kBenchLevel, 0.0f)) {
        std::fprintf(stderr, "tessera-frame-bench: %s\n", driver.failure().c_str());
        return 1;
    }
    const LevelManager& level = *LevelManager::THIS;
    std::printf("level %d: %d x %d board\n", kBenchLevel, level.maxCols, level.maxRows);
    MeasureAt(world, book, 540, 960, frames, png);
    MeasureAt(world, book, 1080, 1920, frames, png);
    // This is the peak of the whole process so far, start-up and both sizes included, not of one
    // measurement.
    std::printf("peak resident memory: %.1f MB\n", PeakResidentMegabytes());
    return 0;
}

}  // namespace tessera
