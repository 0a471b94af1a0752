#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/sim/commands/GameTimeClock.h"
#include "app/sim/commands/PlayerData.h"
#include "board/BoardDumpError.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/NullAnalytics.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/NullAudio.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {

class LevelManager;

// The whole game without a window, for the simulator: the scene "game" with level files
// read from a folder, settings kept in memory (a run never touches the player's store),
// a wall clock that stands still, and a seeded random source, so a seed replays a run.
// Time moves only in the steps the run asks for. Its world is current on the thread while
// it lives; beside another game on the same thread, open a WorldScope of world() around
// each call, as frames do, so the game's code reaches its own controller and notifications.
class HeadlessGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // No wait of the game lasts this long; a run that is still not still gives up here.
    static constexpr float kStillLimitSeconds = 120.0f;

    HeadlessGame(const std::filesystem::path& levelsFolder, std::uint64_t seed);
    // The player kept as `player` says: the record and settings of a data folder (made when
    // missing; throws when it cannot be), the wall clock from a moment on by the run's time.
    HeadlessGame(const std::filesystem::path& levelsFolder, std::uint64_t seed, const PlayerData& player);
    // Level files from `levels` under "Levels/"; it outlives the game and may serve several.
    HeadlessGame(IResources& levels, std::uint64_t seed);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Opens the level as the start menu's play button does, and seeds the random source
    // with the game's seed as the level starts, as a replay's recorder does, so what follows
    // depends on the seed alone however the game got there; false when its file does not
    // load (the controller's levelLoadFault says why).
    bool StartLevel(int level);
    // Steps frames of that length until IsStill; false if it still is not after the limit.
    bool RunUntilStill(float limitSeconds = kStillLimitSeconds, float frameSeconds = kFrameSeconds);
    // Playing with input free, nothing falling, being destroyed, cascading or flying to
    // the goal panel, and the level not waiting for its win/lose decision; or a state that
    // waits for the player (the continue offer shown, Win, GameOver, Map).
    bool IsStill() const;

    // Replaces the pieces of the board (see BoardDump).
    std::optional<BoardDumpError> LoadBoard(std::string_view dump);
    // Starts the cascade on the board as it lies, input blocked as during a move's cascade.
    void Settle();
    // Drags the piece on the cell one cell the way (scene axes) as a finger would: a
    // touch-down on it, a move, a touch-up, one frame each.
    void Swipe(int col, int row, Vector2 way);

    // What the game does as it quits: the record, the life timer and the exit moment saved
    // and the store flushed. A run over a data folder ends with it.
    void Quit();
    // The start menu's price of a level: one life, when there is one.
    bool SpendLifeToPlay();

    LevelManager& controller() const;
    World& world() { return world_; }
    const MemoryLog& log() const { return log_; }

private:
    // A fixed moment, so wall-clock rules (lives, the wheel) give the same answers every run.
    static constexpr std::chrono::hours kClockStart{24 * 365 * 56};

    void Start(std::uint64_t seed);
    bool OfferShown() const;

    ISettingsStore* ChooseSettings(const PlayerData& player);
    IClock* ChooseClock(const PlayerData& player);

    std::uint64_t seed_ = 0;
    MemoryLog log_;
    MemorySettingsStore settings_;
    std::unique_ptr<ISettingsStore> storedSettings_;
    std::optional<GameTimeClock> gameClock_;
    std::optional<DirectoryResources> ownResources_;
    IResources& resources_;
    ManualClock clock_;
    NullAnalytics analytics_;
    NullAudio audio_;
    NullApplication application_;
    World world_;
    WorldScope scope_;
};

}  // namespace tessera
