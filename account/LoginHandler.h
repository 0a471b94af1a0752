#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "account/CloudRecord.h"
#include "account/InitValues.h"
#include "account/User.h"
#include "platform/IAuthService.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/InputField.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class ICloudDatabase;
class ISettingsStore;

// Holds the player record for the whole run and saves it: to the settings store under
// "user" when the app is paused or quits, and to the cloud when an account is signed in.
// It also runs the optional e-mail account: sign-in from the login panel, the automatic
// sign-in at start with the remembered account, sign-out, and the notifications that tell
// the rest of the game. One per run, kept across scene loads; a second one removes itself.
class LoginHandler : public Behaviour {
public:
    static inline WorldPointer<LoginHandler> Instance{"LoginHandler::Instance"};
    static constexpr std::size_t kMaxLogSize = 16382;
    // How long after start the remembered account signs in again (later, when the service
    // is not ready by then).
    static constexpr float kStoredSigninDelaySeconds = 2.0f;

    User user;
    InitValues initValues;
    // How many level numbers the migration from the old per-level keys looks at.
    std::int32_t oldLevelCount = 300;
    // The cloud database, pointed at initValues.databaseUrl by SaveSetup; empty while there
    // is none or its address was refused.
    ICloudDatabase* reference = nullptr;

    // The authentication service once its readiness check succeeded; empty before and
    // for the whole run when it failed.
    IAuthService* auth = nullptr;
    IAuthService::Readiness dependencyStatus;
    // The account last seen signed in, per service instance name.
    std::map<std::string, std::optional<IAuthService::Account>, std::less<>> userByAuth;

    // The login panel's fields, set by the scene; their text is copied every frame.
    Ref<InputField> inputFieldemailText;
    Ref<InputField> inputFieldpasswordText;
    GameObjectHandle loginPanel;
    std::string email;
    std::string password;
    std::string displayName;
    bool fetchingToken = false;
    // This controller's own lines, the oldest dropped beyond kMaxLogSize characters.
    std::string logText;

    Event<std::string_view> onLoginSuccess;
    Event<std::string_view> onLoginFail;
    Event<std::string_view> onCreateAccountSuccess;
    Event<std::string_view> onCreateAccountFail;
    // Raised after a cloud copy has been merged into the record.
    Event<> onLoadData;
    // Raised when the signed-in account signs out.
    Event<> onLogout;
    // Raised with a line for the player when the account's cloud copy cannot be read: it is
    // kept as it is, and nothing writes over it.
    Event<std::string_view> onCloudCopyUnreadable;

    // Adds the level, or keeps the better stars and the better score of the two. A record
    // still without its map gets level 1 back first, as the next frame would give it.
    void AddOrUpdateLevel(std::string_view key, User::Level newValue);
    // The greater gems, lives and per-level stars and score of two records, over the levels
    // "1" to N, N being the larger map's size. Neither input is changed.
    static User GreaterUser(const User& userA, const User& userB);

    // Writes the record to the settings store under "user"; the next flush of the store
    // makes it durable, together with whatever else was written since the last one.
    void LocalSave();
    // Saves the record when it changed since it was last saved, then flushes whatever the
    // store holds unflushed: run at the end of every frame, so a change a player would be
    // upset to lose (a purchase, a reward, a level's result) reaches the disk in the frame
    // it happened, in one commit with the balance it came from.
    void CommitChanges();
    // Points the cloud database at initValues.databaseUrl; false when there is none to use.
    bool SaveSetup();
    void CloudSave();
    // Reads the signed-in account's cloud copy and merges it into the record.
    void Load(std::string_view ignored);

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    bool signedIn() const { return auth && auth->currentAccount(); }

    // Actions of the login panel.
    void CreateUserAsync();
    void SigninAsync();
    void StoredSigninAsync();
    void SignOut();
    void UpdateUserProfileAsync(std::optional<std::string> newDisplayName = std::nullopt);
    void ReloadUser();
    void GetUserToken();
    void DisplayProvidersForEmail();
    void ResetLoginView(std::string_view ignored);
    void ResetData();

    // Logs how a service operation ended; true only when it completed.
    bool LogTaskCompletion(const ServiceOutcome& outcome, std::string_view name);
    void DebugLog(std::string_view line);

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
    Routine CommitEveryFrame();

    void ReadinessChecked(IAuthService& service, const IAuthService::Readiness& readiness);
    void InitializeAuth(IAuthService& service);
    void AuthStateChanged(IAuthService& service);
    void IdTokenChanged(IAuthService& service);
    void HandleCreateUserAsync(const ServiceOutcome& outcome, const std::string& newDisplayName);
    void HandleUpdateUserProfile(const ServiceOutcome& outcome);
    void DisplayDetailedUserInfo(const IAuthService::Account& account, int indentLevel);
    Routine SignInAfterStart();

    bool TakeCloudCopy(const ICloudDatabase::Document& document);
    std::optional<std::string> MergeNewerCloudCopy(const ICloudDatabase::Document& document);

    bool readinessChecked_ = false;
    // The record as last written to the store, and whether that write awaits a flush.
    User saved_;
    bool unflushed_ = false;
    CloudRecord cloud_{[this](const ICloudDatabase::Document& newer) { return MergeNewerCloudCopy(newer); }};
};

}  // namespace tessera
