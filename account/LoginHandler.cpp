#include "account/LoginHandler.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "account/ICloudCopy.h"
#include "account/LegacyProgress.h"
#include "account/UserJson.h"
#include "platform/IClock.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

constexpr std::string_view kRecordKey = "user";
constexpr std::string_view kUnreadableRecordKey = "user.unreadable";

User::Level LevelOrNone(const User& record, const std::string& key) {
    const User::Level* level = record.level ? record.level->Find(key) : nullptr;
    return level ? *level : User::Level{};
}

std::size_t LevelCount(const User& record) { return record.level ? record.level->size() : 0; }

}  // namespace

void LoginHandler::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
    LoadRecord(*world().services().settings);
    ApplicationLifecycle::OnPause.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
    ApplicationLifecycle::OnQuit.Subscribe(this, [this] { OnApplicationQuit(); });
}

void LoginHandler::OnDestroy() {
    if (Instance != this) return;
    ApplicationLifecycle::OnPause.Unsubscribe(this);
    ApplicationLifecycle::OnQuit.Unsubscribe(this);
    Instance = nullptr;
}

// A stored or cloud text without a map leaves it missing; level 1 is always open.
void LoginHandler::Update() {
    if (!user.level) user.level = User::FirstLevelOnly();
}

void LoginHandler::LoadRecord(ISettingsStore& settings) {
    user.level = User::FirstLevelOnly();
    if (settings.HasKey(kRecordKey)) {
        LoadStoredRecord(settings);
        return;
    }
    Log::Info("null save");
    StartFreshRecord();
    settings.SetInt("Music", 1);
    settings.SetInt("Sound", 1);
    settings.Flush();
    LegacyProgress::TakePurse(settings, user);
    OrderedMap<User::Level> migrated = LegacyProgress::TakeLevels(settings, oldLevelCount);
    if (!migrated.empty()) user = GreaterUser(user, User{user.gem, user.life, std::move(migrated)});
}

// An unreadable record is never the end of the player's progress: the text is copied aside
// before any save point can write over it, and the game goes on with a fresh record.
void LoginHandler::LoadStoredRecord(ISettingsStore& settings) {
    const std::string text = settings.GetString(kRecordKey);
    Log::Info("not null save " + text);
    UserJson::ReadResult read = UserJson::Read(text);
    if (read.user) {
        user = std::move(*read.user);
        return;
    }
    StartFreshRecord();
    const std::string copyKey = KeepUnreadableCopy(settings, text);
    Log::Error("stored \"" + std::string(kRecordKey) + "\" cannot be read (" + read.error +
               "); its text is kept under \"" + copyKey + "\" and a fresh record is used");
}

void LoginHandler::StartFreshRecord() {
    user.life = initValues.capOfLife;
    user.gem = initValues.firstGems;
}

// "user.unreadable", or that name with the time and a count when an earlier copy holds it.
// A start that finds the same text again (no save point came in between) keeps no second copy.
std::string LoginHandler::KeepUnreadableCopy(ISettingsStore& settings, const std::string& text) const {
    const auto now = world().services().clock->Now().time_since_epoch();
    const std::string stamped = std::string(kUnreadableRecordKey) + "." +
                                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::string key(kUnreadableRecordKey);
    for (int copy = 1; settings.HasKey(key); ++copy) {
        if (settings.GetString(key) == text) return key;
        key = copy == 1 ? stamped : stamped + "-" + std::to_string(copy);
    }
    settings.SetString(key, text);
    settings.Flush();
    return key;
}

void LoginHandler::AddOrUpdateLevel(std::string_view key, User::Level newValue) {
    if (!user.level) user.level = User::FirstLevelOnly();
    User::Level* stored = user.level->Find(key);
    if (!stored) {
        (*user.level)[key] = newValue;
        return;
    }
    stored->star = std::max(stored->star, newValue.star);
    stored->score = std::max(stored->score, newValue.score);
}

User LoginHandler::GreaterUser(const User& userA, const User& userB) {
    User greater;
    greater.gem = std::max(userA.gem, userB.gem);
    greater.life = std::max(userA.life, userB.life);
    greater.level.emplace();
    const std::size_t count = std::max(LevelCount(userA), LevelCount(userB));
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string key = std::to_string(n);
        const User::Level a = LevelOrNone(userA, key);
        const User::Level b = LevelOrNone(userB, key);
        (*greater.level)[key] = User::Level{std::max(a.star, b.star), std::max(a.score, b.score)};
    }
    return greater;
}

void LoginHandler::LocalSave() {
    const std::string text = UserJson::Write(user);
    world().services().settings->SetString(kRecordKey, text);
    Log::Info("Local Save " + text);
}

void LoginHandler::CloudSave() {
    if (!cloudCopy || !cloudCopy->HasSignedInAccount()) return;
    const std::string text = UserJson::Write(user);
    cloudCopy->Replace(text);
    Log::Info("Cloud Save " + text);
}

void LoginHandler::OnApplicationPause(bool paused) {
    if (paused) SaveAtExitPoint();
}

void LoginHandler::OnApplicationQuit() { SaveAtExitPoint(); }

void LoginHandler::SaveAtExitPoint() {
    // Hosts raise pause and quit outside the frame, where no world need be current.
    const WorldScope scope(world());
    LocalSave();
    if (cloudCopy && cloudCopy->HasSignedInAccount()) {
        CloudSave();
        Log::Warning("Save Online");
    }
    world().services().settings->Flush();
}

}  // namespace tessera
