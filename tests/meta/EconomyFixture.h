#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "account/LoginHandler.h"
#include "account/User.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/LIFESAddCounter.h"
#include "platform/Services.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "tests/support/RecordingAudio.h"

namespace tessera {

// One run of the game's economy in memory: a player record (LoginHandler), the app-wide
// controller, and a wall clock that moves only when a test travels in time. A settings
// store handed in outlives the run, so a second fixture over it is the next start of the app.
//
//     EconomyFixture game;
//     game.Begin();
//     LIFESAddCounter& counter = game.ActivateCounter(3, 300.0f, game.SecondsAgo(200));
class EconomyFixture {
public:
    static inline const ManualClock::TimePoint kStart{
        std::chrono::seconds{1798027445}};  // 2026-12-23T12:04:05Z

    explicit EconomyFixture(MemorySettingsStore* sharedSettings = nullptr,
                            ManualClock::TimePoint start = kStart)
        : settings(sharedSettings ? *sharedSettings : ownSettings_),
          clock(start),
          world(Services{.log = &log, .settings = &settings, .clock = &clock, .audio = &audio}),
          scope_(world) {}
    EconomyFixture(const EconomyFixture&) = delete;
    EconomyFixture& operator=(const EconomyFixture&) = delete;

    // The record first (it is loaded, or made with full lives and 20 gems), then the controller.
    InitScript& Begin() {
        world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
        return InitScript::Instance();
    }

    User& user() const { return LoginHandler::Instance->user; }

    // A countdown label becoming active on an object of its own, once the lives, the timer
    // and the exit date are set, after its first frame (of no length).
    LIFESAddCounter& ActivateCounter(int life, float timer, std::string dateOfExit) {
        user().life = life;
        InitScript::RestLifeTimer = timer;
        InitScript::DateOfExit = std::move(dateOfExit);
        GameObject* label = world.CreateGameObject("LifeCounter");
        label->AddComponent<TextLabel>();
        LIFESAddCounter& counter = label->AddComponent<LIFESAddCounter>();
        Frame();
        return counter;
    }
    // The exit date text of a moment this far back on the clock.
    std::string SecondsAgo(long long secondsBack) const {
        return InitScript::DateTimeText(clock.Now() - std::chrono::seconds{secondsBack});
    }
    static const std::string& Shown(const LIFESAddCounter& counter) { return counter.text->text; }

    // A frame of no length: the counter does its per-frame work without time passing.
    void Frame() { world.Step(0.0f); }

    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const MemoryLog::Entry& entry : log.Entries()) {
            if (entry.level == level) lines.push_back(entry.line);
        }
        return lines;
    }

private:
    MemorySettingsStore ownSettings_;

public:
    MemorySettingsStore& settings;
    MemoryLog log;
    ManualClock clock;
    RecordingAudio audio;
    World world;

private:
    WorldScope scope_;
};

}  // namespace tessera
