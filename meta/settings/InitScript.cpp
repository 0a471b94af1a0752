/*
 * Keeps one controller per world and uses it to prepare each loaded scene and to carry the life
 * timer over a restart. The first Awake claims the instance, reads the timer and subscribes to
 * pause and quit. A later copy only asks the kept controller to set up the new scene and then
 * goes. Pausing, quitting and disabling all store the timer through KeepLifeTimer.
 */
#include "meta/settings/InitScript.h"

#include "meta/adverts/AdsScheduler.h"
#include "meta/map/LevelsMap.h"
#include "meta/settings/MusicBase.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "meta/settings/WallClockText.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Invariant.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

constexpr int kTargetFrameRate = 60;

// The record's first start stores both toggles as on, so a store without them has never
// held a record: the source keeps the volume the scene gave it.
void SetVolume(AudioSource* source, const ISettingsStore& settings, const SettingKey<int>& toggle) {
    if (!source || !settings.HasKey(toggle.name)) return;
    // Replaces the scene's own volume: 0 mutes and any other stored value means full volume.
    source->volume = StoredSettings::Read(settings, toggle) == 0 ? 0.0f : 1.0f;
}

}  // namespace

// Sets the instance itself, so the caller gets a controller even if the one found has not run
// Awake yet. That Awake then finds itself as the instance and does the full first-time setup.
InitScript& InitScript::FindOrCreate() {
    World* world = World::current();
    Invariant(world != nullptr, "InitScript reached outside any world (game code always runs in one)");
    if (InitScript* existing = world->FindObjectOfType<InitScript>()) {
        instance = existing;
    } else {
        instance = &world->CreateGameObject("InitScript")->AddComponent<InitScript>();
    }
    return *instance;
}

void InitScript::Awake() {
    if (instance && instance != this) {
        // The kept controller's Awake does not run again after a load, so this call is what gives
        // the new scene its volumes and closed menus. The copy leaves before it reads the timer,
        // which would overwrite the running one with the stored value.
        instance->SetUpScene();
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(&gameObject());
    world().SetTargetFrameRate(kTargetFrameRate);
    ReadLifeTimer();
    SetUpScene();
    ApplicationLifecycle::OnPause.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
    ApplicationLifecycle::OnQuit.Subscribe(this, [this] { OnApplicationQuit(); });
}

void InitScript::OnDisable() {
    LevelsMap::LevelSelected.Unsubscribe(this);
    // A copy being removed also passes through here; the check stops it from writing the timer and
    // exit time.
    if (instance == this) KeepLifeTimer(true);
}

void InitScript::OnDestroy() {
    if (instance != this) return;
    ApplicationLifecycle::OnPause.Unsubscribe(this);
    // Both handlers capture `this`, so they must be gone before the object is.
    ApplicationLifecycle::OnQuit.Unsubscribe(this);
    instance = nullptr;
}

void InitScript::OnApplicationPause(bool paused) {
    // Coming back from a pause is ignored here: the timer in memory simply stays as it was.
    if (paused) KeepLifeTimer(false);
}

void InitScript::OnApplicationQuit() { KeepLifeTimer(false); }

void InitScript::ReadLifeTimer() {
    const ISettingsStore& settings = *world().services().settings;
    RestLifeTimer = StoredSettings::Read(settings, StoredSettings::RestLifeTimer);
    DateOfExit = StoredSettings::Read(settings, StoredSettings::DateOfExit);
    Log::Info("DateOfExit " + DateOfExit.get());
}

void InitScript::SetUpScene() {
    const ISettingsStore& settings = *world().services().settings;
    SetVolume(MusicBase::Source(world()), settings, StoredSettings::Music);
    SetVolume(SoundBase::Instance ? SoundBase::Instance->gameObject().GetComponent<AudioSource>() : nullptr,
              settings, StoredSettings::Sound);
    if (GameObject* menus = world().Find("CanvasGlobal")) {
        // Only direct children of the canvas are switched off; the canvas itself and anything
        // deeper keep their own flags.
        for (GameObject* menu : menus->children()) menu->SetActive(false);
    }
}

void InitScript::KeepLifeTimer(bool evenWhenStopped) {
    // Hosts raise pause and quit outside the frame, where no world need be current.
    const WorldScope scope(world());
    ISettingsStore& settings = *world().services().settings;
    // With the timer at 0, a pause or quit leaves the stored number alone and renews just the exit
    // time, while disabling writes the 0 as well.
    if (evenWhenStopped || RestLifeTimer > 0.0f) {
        StoredSettings::Write(settings, StoredSettings::RestLifeTimer, RestLifeTimer);
    }
    StoredSettings::Write(settings, StoredSettings::DateOfExit,
                          DateTimeText(world().services().clock->Now()));
}

void InitScript::ShowRate() {
    GameObject* canvas = world().Find("CanvasGlobal");
    if (GameObject* prompt = canvas ? canvas->Find("RateMenu") : nullptr) prompt->SetActive(true);
}

// The interstitial rules live with the advert network on the kept advert object.
void InitScript::CheckAdsEvents(GameState state) {
    // Without a scheduler the state is dropped, not kept for later.
    if (AdsScheduler::Instance) AdsScheduler::Instance->CheckAdsEvents(state);
}

std::string InitScript::DateTimeText(IClock::TimePoint moment) { return WallClockText::Format(moment); }

}  // namespace tessera
