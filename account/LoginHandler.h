#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "account/InitValues.h"
#include "account/User.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace tessera {

class ICloudCopy;
class ISettingsStore;

// Holds the player record for the whole run and saves it: to the settings store under
// "user" when the app is paused or quits, and to the cloud when an account is signed in.
// One per run, kept across scene loads; a second one removes itself.
class LoginHandler : public Behaviour {
public:
    static inline thread_local LoginHandler* Instance = nullptr;

    User user;
    InitValues initValues;
    // How many level numbers the migration from the old per-level keys looks at.
    std::int32_t oldLevelCount = 300;
    // Set by sign-in; while empty, or while no account is signed in, the cloud is left alone.
    ICloudCopy* cloudCopy = nullptr;

    // Raised after a cloud copy has been merged into the record.
    Event<> onLoadData;
    // Raised when the signed-in account signs out.
    Event<> onLogout;

    // Adds the level, or keeps the better stars and the better score of the two. A record
    // still without its map gets level 1 back first, as the next frame would give it.
    void AddOrUpdateLevel(std::string_view key, User::Level newValue);
    // The greater gems, lives and per-level stars and score of two records, over the levels
    // "1" to N, N being the larger map's size. Neither input is changed.
    static User GreaterUser(const User& userA, const User& userB);

    void LocalSave();
    void CloudSave();

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadRecord(ISettingsStore& settings);
    void LoadStoredRecord(ISettingsStore& settings);
    void StartFreshRecord();
    std::string KeepUnreadableCopy(ISettingsStore& settings, const std::string& text) const;
    void SaveAtExitPoint();
};

}  // namespace tessera
