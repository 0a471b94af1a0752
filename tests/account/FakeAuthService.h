/*
 * Plays the authentication service in tests and answers nothing until told to. Account operations
 * are appended to calls, where a test finds the completion to invoke with an outcome of its
 * choice; the readiness and provider completions have slots of their own. No request changes the
 * current account: SignIn and SignOut are merely recorded, and Report is what sets the account and
 * tells the subscribers.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/IAuthService.h"

namespace tessera {

// An account with the entries a test cares about.
inline IAuthService::Account AccountOf(std::string accountId, std::string email = "",
                                       std::string displayName = "") {
    IAuthService::Account account;
    account.accountId = std::move(accountId);
    account.email = std::move(email);
    account.displayName = std::move(displayName);
    return account;
}

// An authentication service that completes nothing by itself: a test looks at the calls,
// answers them, and reports account changes when it chooses.
class FakeAuthService : public IAuthService {
public:
    // The two text fields hold the first two arguments of the operation, whatever they are: for
    // UpdateProfile, the display name and the photo URL. For Forget, SignOut and FetchProviders
    // done is left empty, so there is nothing to invoke.
    struct Call {
        std::string operation;
        std::string email;
        std::string password;
        Completion done;
    };

    void CheckReadiness(std::string_view serviceAddress,
                        std::function<void(const Readiness&)> done) override {
        // Copied into a string, because the characters behind the view need not outlive this call.
        checkedAddress = serviceAddress;
        readinessDone = std::move(done);
    }
    const std::string& name() const override { return name_; }
    // The pointer leads into current, so a later Report changes or ends what it points at.
    const Account* currentAccount() const override { return current ? &*current : nullptr; }
    Event<IAuthService&>& accountChanged() override { return accountChanged_; }
    Event<IAuthService&>& idTokenChanged() override { return idTokenChanged_; }

    void CreateAccount(std::string email, std::string password, Completion done) override {
        calls.push_back({"CreateAccount", std::move(email), std::move(password), std::move(done)});
    }
    void SignIn(std::string email, std::string password, bool remember, Completion done) override {
        // The remember flag becomes part of the name, so Last("SignIn") does not find a remembered
        // sign-in.
        calls.push_back({remember ? "SignIn remembered" : "SignIn", std::move(email), std::move(password),
                         std::move(done)});
    }
    bool HasRememberedSignIn() const override { return remembered; }
    void ResumeRememberedSignIn(Completion done) override {
        calls.push_back({"Resume", "", "", std::move(done)});
    }
    void ForgetRememberedSignIn() override {
        // Takes effect at once, unlike the other operations, so HasRememberedSignIn is false right
        // after the call.
        remembered = false;
        calls.push_back({"Forget", "", "", {}});
    }
    void SignOut() override { calls.push_back({"SignOut", "", "", {}}); }
    void UpdateProfile(std::string displayName, std::string photoUrl, Completion done) override {
        calls.push_back({"UpdateProfile", std::move(displayName), std::move(photoUrl), std::move(done)});
    }
    void Reload(Completion done) override { calls.push_back({"Reload", "", "", std::move(done)}); }
    void FetchIdToken(Completion done) override {
        calls.push_back({"FetchIdToken", "", "", std::move(done)});
    }
    void FetchProviders(std::string email, ProvidersCompletion done) override {
        calls.push_back({"FetchProviders", std::move(email), "", {}});
        // Kept apart because its type differs from the completion in Call; a second request
        // replaces the first one's.
        providersDone = std::move(done);
    }

    // CheckReadiness must have been called before, since invoking an empty std::function throws.
    void Ready() { readinessDone({true, ""}); }
    void Report(std::optional<Account> account) {
        // Set before the event is raised, so a subscriber that asks for currentAccount sees the
        // new one. An empty optional reports a sign-out.
        current = std::move(account);
        accountChanged_.Raise(*this);
    }
    std::vector<std::string> Operations() const {
        std::vector<std::string> operations;
        for (const Call& call : calls) operations.push_back(call.operation);
        return operations;
    }
    // Searches from the newest call back and returns nullptr if there is none. The pointer leads
    // into calls, so recording another call can invalidate it.
    const Call* Last(std::string_view operation) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->operation == operation) return &*it;
        return nullptr;
    }

    std::string checkedAddress;
    std::function<void(const Readiness&)> readinessDone;
    ProvidersCompletion providersDone;
    std::optional<Account> current;
    bool remembered = false;
    std::vector<Call> calls;

private:
    std::string name_ = "fake";
    Event<IAuthService&> accountChanged_;
    Event<IAuthService&> idTokenChanged_;
};

}  // namespace tessera
