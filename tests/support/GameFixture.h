#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "platform/Services.h"
#include "platform/engine/Camera.h"
#include "platform/engine/InputState.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemoryResources.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TestLevelText.h"

namespace tessera {

// A whole game without a window: in-memory services, a seeded world, the scene "game"
// loaded and started, so the level controller sits on the map. Time moves only when the
// test steps it.
//
//     GameFixture game;
//     ASSERT_TRUE(game.StartLevel(1, "SIZE 3/3\nLIMIT 0/20\n10 10 10\n10 10 10\n10 10 10\n"));
//     game.controller().GetSquare(1, 1)->item ...
class GameFixture {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // `beforeLoad` runs after the templates are registered and before the scene is built:
    // the place to replace a template or preset a setting the start-up reads.
    explicit GameFixture(std::uint64_t seed = 1, const std::function<void(GameFixture&)>& beforeLoad = {})
        : world(Services{&log, &settings, &resources, &clock, &analytics, &audio, &application}),
          scope_(world) {
        world.random().Seed(seed);
        GameScene::Register(world);
        if (beforeLoad) beforeLoad(*this);
        world.LoadScene(GameScene::kName);
        world.Step(kFrameSeconds);  // builds the scene at the end of the frame
        world.Step(kFrameSeconds);  // starts it: the controller enters Map
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // The resource "Levels/<number>": the test's level, completed (CompleteTestLevel).
    void AddLevel(int number, std::string_view text) {
        AddLevelFile(number, testing::CompleteTestLevel(text));
    }
    // The resource "Levels/<number>" byte for byte, for tests of what the loader refuses.
    void AddLevelFile(int number, std::string text) {
        resources.Add("Levels/" + std::to_string(number), std::move(text));
    }

    LevelManager& controller() const { return *LevelManager::THIS; }

    // Stores the level as the one to open, starts it from the map and steps until the
    // board has come in and play begins; false if that does not happen within the limit.
    bool StartLevel(int number, std::string text, float limitSeconds = 10.0f) {
        AddLevel(number, std::move(text));
        settings.SetInt("OpenLevel", number);
        controller().gameStatus(GameState::PrepareGame);
        return RunUntil(GameState::Playing, limitSeconds);
    }

    // Steps frames until the controller is in the state; false if it is not after the limit.
    bool RunUntil(GameState state, float limitSeconds) {
        return world.RunUntil(
            [state] { return LevelManager::THIS && LevelManager::THIS->gameStatus() == state; }, limitSeconds,
            kFrameSeconds);
    }
    void RunFor(float seconds) { world.RunFor(seconds, kFrameSeconds); }

    // The pointer at a board-space point, as the window would report it; each steps a frame.
    void PointerDown(Vector3 boardPoint) { Report(&InputState::PointerDown, boardPoint); }
    void PointerMove(Vector3 boardPoint) { Report(&InputState::PointerMove, boardPoint); }
    void PointerUp(Vector3 boardPoint) { Report(&InputState::PointerUp, boardPoint); }

    std::vector<std::string> LogLines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const MemoryLog::Entry& entry : log.Entries()) {
            if (entry.level == level) lines.push_back(entry.line);
        }
        return lines;
    }

    MemoryLog log;
    MemorySettingsStore settings;
    MemoryResources resources;
    ManualClock clock{ManualClock::TimePoint{std::chrono::hours(24 * 365 * 56)}};
    RecordingAnalytics analytics;
    RecordingAudio audio;
    NullApplication application;
    World world;

private:
    void Report(void (InputState::*event)(Vector2), Vector3 boardPoint) {
        const Camera* camera = world.mainCamera();
        (world.input().*event)(camera ? camera->WorldToScreenPoint(boardPoint) : Vector2{});
        RunFor(kFrameSeconds);
    }

    WorldScope scope_;
};

}  // namespace tessera
