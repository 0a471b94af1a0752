/*
 * Keeps the player record in memory, in the settings store and in the signed-in account's cloud
 * document. Awake makes one instance the lasting one, loads the stored record and starts the
 * readiness check; only a positive answer sets auth, which the account operations depend on. A new
 * account reaches the record through the service's account event: AuthStateChanged binds cloud_
 * and raises onLoginSuccess, whose handler reads the cloud copy and merges it into user. The exit
 * points and SignOut save locally first, then to the cloud. Answers from the service pass through
 * WhileAlive, so late ones skip a destroyed handler.
 */
#include "account/LoginHandler.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "account/AccountDetails.h"
#include "account/LegacyProgress.h"
#include "account/ServiceErrorText.h"
#include "account/UserJson.h"
#include "platform/IClock.h"
#include "platform/ICloudDatabase.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

constexpr std::string_view kRecordKey = "user";
// The e-mail of the account last used for a form sign-in.
constexpr std::string_view kLoginKey = "login";
constexpr std::string_view kUnreadableRecordKey = "user.unreadable";
constexpr std::string_view kUnreadableCloudCopy =
    "Your cloud save could not be read. It was kept as it is; this device keeps its own progress.";

// A missing map and a missing key both give a default Level, so GreaterUser needs no special case
// for a level that only one of the two records has.
User::Level LevelOrNone(const User& record, const std::string& key) {
    const User::Level* level = record.level ? record.level->Find(key) : nullptr;
    return level ? *level : User::Level{};
}

std::size_t LevelCount(const User& record) { return record.level ? record.level->size() : 0; }

// "Attempting to sign in as {0}..." and the like: the pattern's one argument replaced.
std::string Formatted(std::string_view pattern, std::string_view argument) {
    std::string line(pattern);
    // Only the first "{0}" is replaced, and a pattern without one comes back unchanged. The
    // argument is not searched again, so a typed "{0}" stays as typed.
    const auto at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, argument);
    return line;
}

// A document's values over the record: a document that does not exist has no members.
UserJson::ReadResult CloudValuesOver(const User& record, const ICloudDatabase::Document& document) {
    // An account without a document yet answers with the record itself and no error, so callers
    // handle it like a readable copy and not like a failure.
    if (!document.exists) return {record, "", {}};
    return UserJson::ReadOnto(record, document.json);
}

// A completion that runs only while the controller still exists.
template <class... Args, class Handle>
std::function<void(Args...)> WhileAlive(LoginHandler& handler, Handle handle) {
    // The Args have to be named by the caller, because they appear only in the result type. The
    // handler is passed to handle as an argument; a handle that captured this would get round the
    // check made here.
    return [self = Ref<LoginHandler>(handler), handle = std::move(handle)](Args... args) {
        if (self) handle(*self, args...);
    };
}

}  // namespace

void LoginHandler::Awake() {
    // A second handler removes its own object before it has loaded or subscribed anything, so the
    // first one keeps its record and OnDestroy has nothing to undo for the duplicate.
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
    // The load comes before the commit coroutine and the pause and quit subscriptions: a save
    // triggered earlier would store a record that was never loaded over the player's own.
    LoadRecord(*world().services().settings);
    StartCoroutine(CommitEveryFrame());
    ApplicationLifecycle::OnPause.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
    ApplicationLifecycle::OnQuit.Subscribe(this, [this] { OnApplicationQuit(); });

    onLoginSuccess.Subscribe(this, [this](std::string_view text) { Load(text); });
    // ResetLoginView also makes the service forget the remembered sign-in, so raising one of these
    // three events does more than clear the form.
    for (Event<std::string_view>* formReset : {&onLoginFail, &onCreateAccountSuccess, &onCreateAccountFail})
        formReset->Subscribe(this, [this](std::string_view text) { ResetLoginView(text); });
    onLogout.Subscribe(this, [this] { ResetData(); });

    IAuthService* service = world().services().auth;
    // This return comes after the load and the exit-point subscriptions, so without a service the
    // record is still kept on the device; auth stays null and the account operations stop at their
    // own checks.
    if (!service) {
        dependencyStatus.reason = "no authentication service in this build";
        Log::Warning("Accounts are off for this run: " + dependencyStatus.reason);
        return;
    }
    // The service is captured as a plain pointer and has to live until the answer arrives;
    // WhileAlive checks only the handler.
    service->CheckReadiness(
        initValues.databaseUrl,
        WhileAlive<const IAuthService::Readiness&>(
            *this, [service](LoginHandler& self, const IAuthService::Readiness& readiness) {
                self.ReadinessChecked(*service, readiness);
            }));
    StartCoroutine(SignInAfterStart());
}

void LoginHandler::OnDestroy() {
    if (Instance != this) return;
    // These callbacks capture this and the events do not belong to the handler, so one left
    // subscribed would run on a destroyed object. The service's events were subscribed only if
    // auth was set.
    ApplicationLifecycle::OnPause.Unsubscribe(this);
    ApplicationLifecycle::OnQuit.Unsubscribe(this);
    if (auth) {
        auth->accountChanged().Unsubscribe(this);
        auth->idTokenChanged().Unsubscribe(this);
        auth = nullptr;
    }
    Instance = nullptr;
}

// A stored or cloud text without a map leaves it missing; level 1 is always open. The
// operations of the panel always use what is typed.
void LoginHandler::Update() {
    if (!user.level) user.level = User::FirstLevelOnly();
    // Copied only when they differ: the fields rarely change between frames.
    if (const InputField* field = inputFieldemailText.get(); field && email != field->text)
        email = field->text;
    if (const InputField* field = inputFieldpasswordText.get(); field && password != field->text) {
        password = field->text;
    }
}

void LoginHandler::LoadRecord(ISettingsStore& settings) {
    // Set for both branches: StartFreshRecord fills in only lives and gems, so the fresh record
    // that follows an unreadable text relies on this map being there.
    user.level = User::FirstLevelOnly();
    if (settings.HasKey(kRecordKey)) {
        LoadStoredRecord(settings);
        return;
    }
    Log::Info("null save");
    StartFreshRecord();
    settings.SetInt("Music", 1);
    settings.SetInt("Sound", 1);
    // Old values overwrite the fresh ones, so this has to follow StartFreshRecord: a stored "Gems"
    // of 150 replaces the default 20, and in the other order the 20 would win.
    LegacyProgress::TakePurse(settings, user);
    OrderedMap<User::Level> migrated = LegacyProgress::TakeLevels(settings, oldLevelCount);
    // The second record repeats the current gems and lives, so this merge leaves them alone and
    // only brings in levels.
    if (!migrated.empty()) user = GreaterUser(user, User{user.gem, user.life, std::move(migrated)});
    // Stored with the toggles it set and the old keys it took, in one commit: a first run
    // that ends without quitting must not find itself a first run again next time, and
    // reset the toggles the player chose.
    LocalSave();
    CommitChanges();
}

// An unreadable record is never the end of the player's progress: the text is copied aside
// before any save point can write over it, and the game goes on with a fresh record.
void LoginHandler::LoadStoredRecord(ISettingsStore& settings) {
    const std::string text = settings.GetString(kRecordKey);
    Log::Info("not null save " + text);
    UserJson::ReadResult read = UserJson::Read(text);
    if (read.user) {
        user = std::move(*read.user);
        saved_ = user;
        return;
    }
    StartFreshRecord();
    const std::string copyKey = KeepUnreadableCopy(settings, text);
    Log::Error("stored \"" + std::string(kRecordKey) + "\" cannot be read (" + read.error +
               "); its text is kept under \"" + copyKey + "\" and a fresh record is used");
    // The notice holds the key of the copy, not its text. KeepUnreadableCopy flushes only when it
    // writes a new copy, so the notice needs a flush of its own.
    settings.SetString(ISettingsStore::kSaveNoticeKey, copyKey);
    settings.Flush();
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
    // With a stamp of 100 and each key taken by another text, the keys tried are
    // "user.unreadable", "user.unreadable.100", "user.unreadable.100-2", "user.unreadable.100-3".
    // The loop ends at a free key or at one that already holds this text.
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
    // Stars and score are kept as separate bests: 2 stars with 900 points followed by 3 stars with
    // 700 points leaves 3 stars with 900 points. A worse replay changes nothing.
    stored->star = std::max(stored->star, newValue.star);
    stored->score = std::max(stored->score, newValue.score);
}

User LoginHandler::GreaterUser(const User& userA, const User& userB) {
    User greater;
    // Each value is compared on its own, so the result can mix both records: 50 gems with 3 lives
    // and 20 gems with 5 lives give 50 gems with 5 lives. The level map is created even when
    // neither record has one.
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
    // saved_ mirrors the text just stored. SetString is not followed by a flush here, which
    // unflushed_ records until a flush has been made, as in SaveAtExitPoint.
    saved_ = user;
    unflushed_ = true;
    Log::Info("Local Save " + text);
}

bool LoginHandler::SaveSetup() {
    ICloudDatabase* database = world().services().cloudDatabase;
    // Assigned anew on each call, so a failed Open leaves null and not the database of an earlier
    // success.
    reference = database && database->Open(initValues.databaseUrl) ? database : nullptr;
    return reference != nullptr;
}

// The snapshot is taken here, on the main thread; the write itself runs in the background.
void LoginHandler::CloudSave() {
    if (!signedIn() || !SaveSetup()) return;
    const std::string text = UserJson::Write(user);
    // While another write is in flight, cloud_ holds this text back and a later one replaces it.
    // The log line below therefore means that the text was handed over, not that it has arrived.
    cloud_.Write(text);
    Log::Info("Cloud Save " + text);
}

// The unnamed text only fits the signature of the onLoginSuccess handler. The read goes to the
// document cloud_ is bound to, so the binding has to be made before that event is raised.
void LoginHandler::Load(std::string_view) {
    if (!signedIn() || !SaveSetup()) return;
    cloud_.Load([this](const ICloudDatabase::Document& document) { return TakeCloudCopy(document); });
}

// The members present replace the record's, then the local copy and the cloud values merge.
// A document that cannot be read changes nothing, and its version is not taken, so no
// later save writes over it.
bool LoginHandler::TakeCloudCopy(const ICloudDatabase::Document& document) {
    // A canceled read is not logged as an error. Like the other false results, it leaves the
    // version held by cloud_ as it was.
    if (document.outcome.status == ServiceOutcome::Status::Canceled) return false;
    if (!document.outcome.completed()) {
        Log::Error("Load Data Error");
        Log::Info("cloud read of " + cloud_.path() + ": " + ServiceErrorText::Joined(document.outcome));
        return false;
    }
    Log::Warning("Load Data Sucess");
    Log::Info("Cloud Load " + document.json);
    // The copy is needed because the cloud's values may be lower: with 50 gems here and 30 in the
    // document, cloud.user holds 30 and the merge with local brings back 50. Members the document
    // lacks are already the local ones.
    const User local = user;
    const UserJson::ReadResult cloud = CloudValuesOver(local, document);
    if (!cloud.user) {
        Log::Error("cloud copy " + cloud_.path() + " cannot be read (" + cloud.error +
                   "); the record is kept as it was and the cloud copy is not written over");
        onCloudCopyUnreadable.Raise(kUnreadableCloudCopy);
        return false;
    }
    for (const std::string& member : cloud.members) Log::Info(member);
    user = GreaterUser(local, *cloud.user);
    // Raised after user has been replaced, so that handlers reading the record see the merged
    // values.
    onLoadData.Raise();
    return true;
}

// Has the form of CloudRecord's MergeNewer, which is called only after a completed read, so the
// outcome is not checked again. It merges into the live record, so progress made since the refused
// write is part of the text it returns.
std::optional<std::string> LoginHandler::MergeNewerCloudCopy(const ICloudDatabase::Document& document) {
    const UserJson::ReadResult cloud = CloudValuesOver(user, document);
    if (!cloud.user) {
        Log::Error("newer cloud copy " + cloud_.path() + " cannot be read (" + cloud.error +
                   "); it is not written over");
        onCloudCopyUnreadable.Raise(kUnreadableCloudCopy);
        // An empty result makes CloudRecord settle without sending the record again.
        return std::nullopt;
    }
    user = GreaterUser(user, *cloud.user);
    onLoadData.Raise();
    const std::string text = UserJson::Write(user);
    Log::Info("Cloud Save " + text);
    return text;
}

void LoginHandler::OnApplicationPause(bool paused) {
    if (paused) SaveAtExitPoint();
}

void LoginHandler::OnApplicationQuit() { SaveAtExitPoint(); }

void LoginHandler::SaveAtExitPoint() {
    // Hosts raise pause and quit outside the frame, where no world need be current.
    const WorldScope scope(world());
    // The local copy does not depend on the network: the cloud write runs in the background and
    // the flush below does not wait for it.
    LocalSave();
    if (signedIn()) {
        CloudSave();
        Log::Warning("Save Online");
    }
    world().services().settings->Flush();
    unflushed_ = false;
}

void LoginHandler::ReadinessChecked(IAuthService& service, const IAuthService::Readiness& readiness) {
    dependencyStatus = readiness;
    // Set for a negative answer too, or the wait in SignInAfterStart would never end.
    // StoredSigninAsync then returns because auth is null.
    readinessChecked_ = true;
    if (readiness.available) {
        InitializeAuth(service);
        return;
    }
    Log::Error("Could not resolve all authentication dependencies: " + readiness.reason);
}

void LoginHandler::InitializeAuth(IAuthService& service) {
    DebugLog("Setting up authentication");
    // Set before subscribing, because AuthStateChanged and IdTokenChanged drop events from a
    // service that is not auth.
    auth = &service;
    auth->accountChanged().Subscribe(this, [this](IAuthService& changed) { AuthStateChanged(changed); });
    auth->idTokenChanged().Subscribe(this, [this](IAuthService& changed) { IdTokenChanged(changed); });
}

void LoginHandler::AuthStateChanged(IAuthService& service) {
    if (&service != auth) return;
    std::optional<IAuthService::Account>& lastSeen = userByAuth[service.name()];
    const IAuthService::Account* current = service.currentAccount();
    // Only account ids are compared, so a repeated event for the same account, or one after a
    // profile change, does not bind and load again. Two absent accounts also count as the same.
    const bool same = current ? lastSeen && lastSeen->accountId == current->accountId : !lastSeen;
    if (same) return;
    if (!current && lastSeen) {
        DebugLog("Signed out " + lastSeen->accountId);
        // Cleared before Bind, which settles cloud_ and so runs a sign-out that was waiting for
        // it. An account event raised from there finds no account on either side and stops at the
        // check above.
        lastSeen.reset();
        cloud_.Bind(nullptr, "");
        onLogout.Raise();
        return;
    }
    lastSeen = *current;
    DebugLog("Signed in " + current->accountId);
    displayName = current->displayName;
    DisplayDetailedUserInfo(*current, 1);
    // The order matters: SaveSetup fills reference, Bind points cloud_ at this account's document,
    // and only then may onLoginSuccess start the load, which does nothing without a path.
    SaveSetup();
    cloud_.Bind(reference, current->accountId);
    onLoginSuccess.Raise("Login Sucess");
}

// The token itself never leaves the service, and never reaches a log.
void LoginHandler::IdTokenChanged(IAuthService& service) {
    // While GetUserToken is fetching, its own completion reports the result, so a token event in
    // that time starts no second fetch.
    if (&service != auth || !service.currentAccount() || fetchingToken) return;
    service.FetchIdToken(
        WhileAlive<const ServiceOutcome&>(*this, [](LoginHandler& self, const ServiceOutcome& outcome) {
            if (outcome.completed()) self.DebugLog("Id token received");
        }));
}

void LoginHandler::SigninAsync() {
    if (!auth) return Log::Warning("Sign-in is unavailable: " + dependencyStatus.reason);
    // Stored before the answer is known, for StoredSigninAsync at a later start. A failed sign-in
    // empties it again through onLoginFail and ResetLoginView.
    world().services().settings->SetString(kLoginKey, email);
    DebugLog(Formatted("Attempting to sign in as {0}...", email));
    auth->SignIn(
        email, password, true,
        WhileAlive<const ServiceOutcome&>(*this, [](LoginHandler& self, const ServiceOutcome& outcome) {
            // Success raises nothing here, since the account event leads to AuthStateChanged,
            // which raises onLoginSuccess. A canceled sign-in counts as a failure.
            if (!self.LogTaskCompletion(outcome, "Sign-in"))
                self.onLoginFail.Raise("Sign-in failed: " + ServiceErrorText::Joined(outcome));
        }));
}

// A failure is only logged: a start without network keeps the remembered sign-in for the next.
void LoginHandler::StoredSigninAsync() {
    if (!auth) return;
    const std::string remembered = world().services().settings->GetString(kLoginKey);
    if (remembered.empty() || !auth->HasRememberedSignIn()) return;
    DebugLog(Formatted("Attempting to sign in as {0}...", remembered));
    auth->ResumeRememberedSignIn(
        WhileAlive<const ServiceOutcome&>(*this, [](LoginHandler& self, const ServiceOutcome& outcome) {
            // onLoginFail is not raised, because its handler would make the service forget the
            // very sign-in that the next start needs.
            self.LogTaskCompletion(outcome, "Sign-in");
        }));
}

// A readiness check slower than the delay (a slow disk, a busy device) postpones the
// automatic sign-in rather than losing it for the run.
Routine LoginHandler::SignInAfterStart() {
    co_await WaitForSecondsRealtime{kStoredSigninDelaySeconds};
    co_await WaitUntil([this] { return readinessChecked_; });
    StoredSigninAsync();
}

void LoginHandler::CreateUserAsync() {
    if (!auth) return Log::Warning("Account creation is unavailable: " + dependencyStatus.reason);
    DebugLog(Formatted("Attempting to create user {0}...", email));
    // The wanted name is captured now, because AuthStateChanged overwrites displayName with the
    // new account's own name when the creation signs it in.
    auth->CreateAccount(
        email, password,
        WhileAlive<const ServiceOutcome&>(
            *this, [newDisplayName = displayName](LoginHandler& self, const ServiceOutcome& outcome) {
                self.HandleCreateUserAsync(outcome, newDisplayName);
            }));
}

void LoginHandler::HandleCreateUserAsync(const ServiceOutcome& outcome, const std::string& newDisplayName) {
    if (!LogTaskCompletion(outcome, "User Creation") || !signedIn()) {
        onCreateAccountFail.Raise("Account creation failed: " + ServiceErrorText::Joined(outcome));
        return;
    }
    const IAuthService::Account& account = *auth->currentAccount();
    DebugLog("User Info: " + account.email + "  " + account.providerId);
    onCreateAccountSuccess.Raise("Account created for " + account.email);
    UpdateUserProfileAsync(newDisplayName);
}

void LoginHandler::UpdateUserProfileAsync(std::optional<std::string> newDisplayName) {
    if (!signedIn()) return DebugLog("Not signed in, unable to update user profile");
    if (newDisplayName) displayName = std::move(*newDisplayName);
    DebugLog("Updating user profile");
    // The current photo address is passed back as it is, so the request changes only the name.
    auth->UpdateProfile(
        displayName, auth->currentAccount()->photoUrl,
        WhileAlive<const ServiceOutcome&>(*this, [](LoginHandler& self, const ServiceOutcome& outcome) {
            self.HandleUpdateUserProfile(outcome);
        }));
}

void LoginHandler::HandleUpdateUserProfile(const ServiceOutcome& outcome) {
    if (LogTaskCompletion(outcome, "User profile") && signedIn())
        DisplayDetailedUserInfo(*auth->currentAccount(), 1);
}

// The record is saved while the account is still signed in; the sign-out waits for the
// cloud write, and for any merge it needs, to finish.
void LoginHandler::SignOut() {
    LocalSave();
    CloudSave();
    DebugLog("Signing out.");
    // Has to follow CloudSave, so that the write is already in flight when cloud_ is asked; with
    // none in flight the sign-out runs at once. Both self and auth are tested when it runs, since
    // OnDestroy clears auth.
    cloud_.WhenSettled([self = Ref<LoginHandler>(*this)] {
        if (self && self->auth) self->auth->SignOut();
    });
}

void LoginHandler::ReloadUser() {
    if (!signedIn()) return DebugLog("Not signed in, unable to reload user.");
    DebugLog("Reload User Data");
    auth->Reload(
        WhileAlive<const ServiceOutcome&>(*this, [](LoginHandler& self, const ServiceOutcome& outcome) {
            if (self.LogTaskCompletion(outcome, "Reload") && self.signedIn())
                self.DisplayDetailedUserInfo(*self.auth->currentAccount(), 1);
        }));
}

void LoginHandler::GetUserToken() {
    if (!signedIn()) return DebugLog("Not signed in, unable to get token.");
    DebugLog("Fetching user token");
    // Set before the fetch starts, so that a token event raised during the fetch already finds it.
    fetchingToken = true;
    auth->FetchIdToken(
        WhileAlive<const ServiceOutcome&>(*this, [](LoginHandler& self, const ServiceOutcome& outcome) {
            self.fetchingToken = false;
            if (self.LogTaskCompletion(outcome, "User token fetch")) self.DebugLog("Id token received");
        }));
}

void LoginHandler::DisplayProvidersForEmail() {
    if (!auth) return Log::Warning("Provider lookup is unavailable: " + dependencyStatus.reason);
    // The typed address is captured because Update keeps email in step with the input field, which
    // may have changed by the time the answer arrives.
    auth->FetchProviders(email, WhileAlive<const ServiceOutcome&, const std::vector<std::string>&>(
                                    *this, [typed = email](LoginHandler& self, const ServiceOutcome& outcome,
                                                           const std::vector<std::string>& providers) {
                                        if (!self.LogTaskCompletion(outcome, "Fetch Providers")) return;
                                        self.DebugLog(Formatted("Email Providers for '{0}':", typed));
                                        for (const std::string& provider : providers) self.DebugLog(provider);
                                    }));
}

void LoginHandler::ResetLoginView(std::string_view) {
    email.clear();
    password.clear();
    // The fields are cleared along with the members, since the next Update would otherwise copy
    // the old text back.
    if (inputFieldemailText) inputFieldemailText->text.clear();
    if (inputFieldpasswordText) inputFieldpasswordText->text.clear();
    world().services().settings->SetString(kLoginKey, "");
    if (auth) auth->ForgetRememberedSignIn();
}

void LoginHandler::ResetData() { ResetLoginView({}); }

bool LoginHandler::LogTaskCompletion(const ServiceOutcome& outcome, std::string_view name) {
    switch (outcome.status) {
        case ServiceOutcome::Status::Canceled:
            DebugLog(std::string(name) + " canceled.");
            return false;
        case ServiceOutcome::Status::Failed:
            DebugLog(std::string(name) + " encounted an error.");
            for (const ServiceOutcome::Error& error : outcome.errors)
                DebugLog(ServiceErrorText::Line(error, "AuthError."));
            return false;
        case ServiceOutcome::Status::Completed:
            DebugLog(std::string(name) + " completed");
            return true;
    }
    // Reached only by a status that none of the cases names; it counts as not completed.
    return false;
}

void LoginHandler::DebugLog(std::string_view line) {
    Log::Info(line);
    logText.append(line);
    logText += '\n';
    // Whole lines are dropped from the front until the text fits: with a limit of 10, lines of 4,
    // 4 and 2 characters take 13 with their line ends, and dropping the first leaves 8. A single
    // line longer than the limit is dropped entirely.
    while (logText.size() > kMaxLogSize) {
        const auto firstLineEnd = logText.find('\n');
        if (firstLineEnd == std::string::npos) {
            logText.clear();
            break;
        }
        logText.erase(0, firstLineEnd + 1);
    }
}

void LoginHandler::DisplayDetailedUserInfo(const IAuthService::Account& account, int indentLevel) {
    for (const std::string& line : AccountDetails::Lines(account, indentLevel)) DebugLog(line);
}

}  // namespace tessera
