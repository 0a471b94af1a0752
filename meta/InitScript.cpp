#include "meta/InitScript.h"

#include <cassert>
#include <ctime>

#include "platform/engine/World.h"

namespace tessera {

InitScript& InitScript::Instance() {
    if (instance) return *instance;
    World* world = World::current();
    assert(world && "InitScript is reached from game code, which always runs in a world");
    if (InitScript* existing = world->FindObjectOfType<InitScript>()) {
        instance = existing;
    } else {
        instance = &world->CreateGameObject("InitScript")->AddComponent<InitScript>();
    }
    return *instance;
}

void InitScript::Awake() {
    if (!instance) instance = this;
}

void InitScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Gems and lives live in the player record, which arrives with the account work.
void InitScript::AddGems(std::int32_t count) { static_cast<void>(count); }
void InitScript::AddLife(std::int32_t count) { static_cast<void>(count); }

void InitScript::ShowRate() {
    GameObject* canvas = world().Find("CanvasGlobal");
    if (GameObject* prompt = canvas ? canvas->Find("RateMenu") : nullptr) prompt->SetActive(true);
}

// No advert network is wired yet, so no state has an interstitial scheduled.
void InitScript::CheckAdsEvents(GameState state) { static_cast<void>(state); }

std::string InitScript::DateTimeText(IClock::TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[sizeof "2026-12-23T12:04:05Z"];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace tessera
