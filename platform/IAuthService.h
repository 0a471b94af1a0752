#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ServiceOutcome.h"
#include "platform/engine/Event.h"

namespace tessera {

// The e-mail/password account service. Every completion and every report of a changed
// account or id token arrives on the thread that steps the world, never on another one.
// Tokens stay inside the service: the game sees accounts and outcomes only.
class IAuthService {
public:
    // A sign-in method linked to an account.
    struct ProviderEntry {
        std::string displayName;
        std::string email;
        std::string photoUrl;
        std::string providerId;
        std::string accountId;
        bool operator==(const ProviderEntry&) const = default;
    };
    struct Account {
        std::string accountId;
        std::string email;
        std::string displayName;
        std::string photoUrl;
        std::string providerId;
        bool anonymous = false;
        bool emailVerified = false;
        std::vector<ProviderEntry> providers;
        bool operator==(const Account&) const = default;
    };
    // Whether the service can be used in this run; the reason when it cannot.
    struct Readiness {
        bool available = false;
        std::string reason = "the readiness check has not completed";
    };
    using Completion = std::function<void(const ServiceOutcome&)>;
    using ProvidersCompletion = std::function<void(const ServiceOutcome&, const std::vector<std::string>&)>;

    virtual ~IAuthService() = default;

    // Points the service at its address and learns whether a sign-in is remembered.
    virtual void CheckReadiness(std::string_view serviceAddress,
                                std::function<void(const Readiness&)> done) = 0;
    virtual const std::string& name() const = 0;
    // The signed-in account, or nullptr.
    virtual const Account* currentAccount() const = 0;
    // Raised with this service after the current account changed (signed in, out, or to another).
    virtual Event<IAuthService&>& accountChanged() = 0;
    // Raised with this service after it obtained a new id token.
    virtual Event<IAuthService&>& idTokenChanged() = 0;

    // A new account, signed in at once; nothing is remembered for the next start.
    virtual void CreateAccount(std::string email, std::string password, Completion done) = 0;
    // With `remember`, the sign-in of an earlier one is forgotten at once and this one's
    // refreshable sign-in is kept for the next start when it succeeds. The password never is.
    virtual void SignIn(std::string email, std::string password, bool remember, Completion done) = 0;
    virtual bool HasRememberedSignIn() const = 0;
    // Signs in again with the remembered sign-in, without a password.
    virtual void ResumeRememberedSignIn(Completion done) = 0;
    virtual void ForgetRememberedSignIn() = 0;
    // Ends the session here and at the service; reported through accountChanged.
    virtual void SignOut() = 0;

    virtual void UpdateProfile(std::string displayName, std::string photoUrl, Completion done) = 0;
    virtual void Reload(Completion done) = 0;
    // Fetches the current id token without forcing a refresh; the token stays in the service.
    virtual void FetchIdToken(Completion done) = 0;
    virtual void FetchProviders(std::string email, ProvidersCompletion done) = 0;
};

}  // namespace tessera
