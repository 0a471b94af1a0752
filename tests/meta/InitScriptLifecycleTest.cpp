/*
 * The life timer and the exit date are followed between the settings store and InitScript's static
 * fields as the app starts, pauses, quits and changes scenes. Beginning a run loads both values,
 * closes the menus and applies the sound toggles; leaving it writes them back with the current
 * clock time. Each test builds its own EconomyFixture, whose clock moves only when told to, so
 * exit dates can be compared as exact text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "meta/settings/InitScript.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/AudioSource.h"
#include "tests/meta/EconomyFixture.h"

namespace tessera {
namespace {

TEST(InitScriptLifecycle, StartsWithTheStoredTimerAndExitDateAtSixtyFrames) {
    EconomyFixture game;
    game.settings.SetFloat("RestLifeTimer", 312.0f);
    game.settings.SetString("DateOfExit", "2026-12-23T11:00:00Z");
    // Values left in the static fields must lose to the stored ones, so both are set to something
    // else before the run begins.
    InitScript::RestLifeTimer = 5.0f;
    InitScript::DateOfExit = "left over";

    game.Begin();

    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 312.0f);
    EXPECT_EQ(InitScript::DateOfExit.get(), "2026-12-23T11:00:00Z");
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "DateOfExit 2026-12-23T11:00:00Z"));
    EXPECT_EQ(game.world.targetFrameRate(), 60);
}

// A missing key counts as a reset, not as a reason to keep the old value: the 5 seconds left in
// the field become 0.
TEST(InitScriptLifecycle, AbsentTimerKeysStartTheTimerStopped) {
    EconomyFixture game;
    InitScript::RestLifeTimer = 5.0f;
    InitScript::DateOfExit = "left over";
    game.Begin();
    EXPECT_EQ(InitScript::RestLifeTimer, 0.0f);
    EXPECT_EQ(InitScript::DateOfExit.get(), "");
}

// Only the direct children of CanvasGlobal are switched off. Price sits one level deeper and keeps
// its own active flag, so it shows again as soon as its shop is opened.
TEST(InitScriptLifecycle, ClosesEveryMenuAndSetsTheVolumesFromTheToggles) {
    EconomyFixture game;
    GameObject* menus = game.world.CreateGameObject("CanvasGlobal");
    GameObject* shop = game.world.CreateGameObject("GemsShop", menus);
    GameObject* price = game.world.CreateGameObject("Price", shop);
    game.world.CreateGameObject("MenuPlay", menus);
    GameObject* music = game.world.CreateGameObject("Music");
    AudioSource& track = music->AddComponent<AudioSource>();
    GameObject* effects = game.world.CreateGameObject("SoundBase");
    AudioSource& clips = effects->AddComponent<AudioSource>();
    effects->AddComponent<SoundBase>();
    game.settings.SetInt("Music", 0);
    game.settings.SetInt("Sound", 1);
    // Starts between the two possible results, so the 1.0 expected below must come from the Sound
    // toggle.
    clips.volume = 0.5f;

    InitScript::Instance();

    for (GameObject* menu : menus->children()) EXPECT_FALSE(menu->activeSelf()) << menu->name();
    EXPECT_TRUE(price->activeSelf());
    EXPECT_EQ(track.volume, 0.0f);
    EXPECT_EQ(clips.volume, 1.0f);
}

// Reading a missing toggle as 0 would mute the music of a player who never touched it, so without
// the key the volume stays at 0.8.
TEST(InitScriptLifecycle, AStoreThatNeverHeldTheTogglesLeavesTheVolumes) {
    EconomyFixture game;
    AudioSource& track = game.world.CreateGameObject("Music")->AddComponent<AudioSource>();
    track.volume = 0.8f;
    InitScript::Instance();
    EXPECT_EQ(track.volume, 0.8f);
}

// One way of leaving the app. A timer of 0 means stopped, and timerStored says whether its key
// should exist in the store afterwards.
struct ExitCase {
    const char* name;
    float timer;
    std::function<void(InitScript&)> leave;
    bool timerStored;
};

// Pausing and quitting store the timer only while it runs, but disabling the component stores it
// even at 0. The exit date is written in each case: the clock starts at 12:04:05 and moves on five
// minutes, which gives 12:09:05.
TEST(InitScriptLifecycle, KeepsTheTimerAndTheExitMomentWhenLeft) {
    for (const ExitCase& test : {
             ExitCase{"pause", 300.0f, [](InitScript&) { ApplicationLifecycle::OnPause.Raise(true); }, true},
             ExitCase{"pause, timer stopped", 0.0f,
                      [](InitScript&) { ApplicationLifecycle::OnPause.Raise(true); }, false},
             ExitCase{"quit", 300.0f, [](InitScript&) { ApplicationLifecycle::OnQuit.Raise(); }, true},
             ExitCase{"quit, timer stopped", 0.0f, [](InitScript&) { ApplicationLifecycle::OnQuit.Raise(); },
                      false},
             ExitCase{"disable, timer stopped", 0.0f, [](InitScript& economy) { economy.enabled(false); },
                      true},
         }) {
        EconomyFixture game;
        InitScript& economy = game.Begin();
        InitScript::RestLifeTimer = test.timer;
        game.clock.Advance(std::chrono::minutes{5});
        // Taken after the start of the run, so that only a flush caused by leaving can raise the
        // count.
        const int flushes = game.settings.flushCount();

        test.leave(economy);

        EXPECT_EQ(game.settings.HasKey("RestLifeTimer"), test.timerStored) << test.name;
        // The fallback of -1 tells a missing key from a stored 0, which the disable case needs.
        EXPECT_EQ(game.settings.GetFloat("RestLifeTimer", -1.0f), test.timerStored ? test.timer : -1.0f)
            << test.name;
        EXPECT_EQ(game.settings.GetString("DateOfExit"), "2026-12-23T12:09:05Z") << test.name;
        EXPECT_GT(game.settings.flushCount(), flushes) << test.name;
    }
}

// The pause event is raised for both directions, and only its true form may save. Writing on
// return would replace the exit date with the moment of coming back, and the time away would be
// lost.
TEST(InitScriptLifecycle, ComingBackFromThePauseWritesNothing) {
    EconomyFixture game;
    game.Begin();
    InitScript::RestLifeTimer = 300.0f;
    ApplicationLifecycle::OnPause.Raise(false);
    EXPECT_FALSE(game.settings.HasKey("RestLifeTimer"));
    EXPECT_FALSE(game.settings.HasKey("DateOfExit"));
}

TEST(InitScriptLifecycle, OnePerRunKeptAcrossSceneLoads) {
    EconomyFixture game;
    // The scene brings an InitScript of its own with ShowRateEvery at 3, while the running one has
    // 2. Finding 2 after a load shows that the first one survived and took nothing from the
    // newcomer.
    game.world.RegisterScene("game", [](World& world) {
        GameObject* menus = world.CreateGameObject("CanvasGlobal");
        world.CreateGameObject("MenuPlay", menus);
        world.CreateGameObject("InitScript")->AddComponent<InitScript>().ShowRateEvery = 3;
    });
    InitScript& first = game.Begin();
    first.ShowRateEvery = 2;

    for (int load = 0; load < 2; ++load) {
        game.world.LoadScene("game");
        game.world.Step(0.0f);
        game.world.Step(0.0f);

        EXPECT_EQ(&InitScript::Instance(), &first);
        EXPECT_EQ(game.world.FindObjectsOfType<InitScript>().size(), 1u);
        EXPECT_EQ(first.ShowRateEvery, 2);
        // The loaded scene's MenuPlay is a new object, so the surviving controller has to close
        // the menus again after each load.
        EXPECT_FALSE(game.world.Find("CanvasGlobal")->Find("MenuPlay")->activeSelf());
    }
}

}  // namespace
}  // namespace tessera
