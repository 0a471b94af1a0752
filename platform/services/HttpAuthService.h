#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/IAuthService.h"
#include "platform/services/CloudSession.h"

namespace tessera {

class CloudHttpClient;
class ICredentialStore;

// The game's accounts at the cloud service (server/, "tessera-cloud"). Requests run on the
// HTTP client's worker; what they learn reaches the game through the main-thread queue, so
// the current account, the notifications and every completion belong to the main thread.
// The remembered sign-in is the service's refresh token in the credential store.
class HttpAuthService : public IAuthService {
public:
    HttpAuthService(CloudHttpClient& http, ICredentialStore& credentials, std::string name = "tessera-cloud");
    ~HttpAuthService() override;

    // The session the cloud database signs its requests with.
    const std::shared_ptr<CloudSession>& session() const { return session_; }

    void CheckReadiness(std::string_view serviceAddress, std::function<void(const Readiness&)> done) override;
    const std::string& name() const override { return name_; }
    const Account* currentAccount() const override { return current_ ? &*current_ : nullptr; }
    Event<IAuthService&>& accountChanged() override { return accountChanged_; }
    Event<IAuthService&>& idTokenChanged() override { return idTokenChanged_; }

    void CreateAccount(std::string email, std::string password, Completion done) override;
    void SignIn(std::string email, std::string password, bool remember, Completion done) override;
    bool HasRememberedSignIn() const override { return remembered_; }
    void ResumeRememberedSignIn(Completion done) override;
    void ForgetRememberedSignIn() override;
    void SignOut() override;

    void UpdateProfile(std::string displayName, std::string photoUrl, Completion done) override;
    void Reload(Completion done) override;
    void FetchIdToken(Completion done) override;
    void FetchProviders(std::string email, ProvidersCompletion done) override;

private:
    // What a job learnt about the account, applied on the main thread.
    struct Learnt {
        ServiceOutcome outcome;
        std::optional<Account> account;
        bool signedOut = false;
        bool newIdToken = false;
        std::optional<bool> remembered;

        static Learnt Of(ServiceOutcome outcome) {
            Learnt learnt;
            learnt.outcome = std::move(outcome);
            return learnt;
        }
    };
    using Work = std::function<Learnt(CloudSession&)>;

    // Runs the work on the worker, then applies it and calls `done` on the main thread.
    void Run(Work work, Completion done);
    void Apply(const Learnt& learnt);
    // After a sign-in, creation or renewal: the account's profile, signed in.
    // Both run on the worker and so touch nothing of this object.
    static Learnt SignedInAs(CloudSession& session, ServiceOutcome outcome, bool remember,
                             const std::string& providerId);
    static Learnt Profile(const CloudHttpClient::Answer& answer, std::string_view request,
                          const std::string& providerId);

    CloudHttpClient& http_;
    std::shared_ptr<CloudSession> session_;
    std::string name_;
    std::optional<Account> current_;
    bool remembered_ = false;
    Event<IAuthService&> accountChanged_;
    Event<IAuthService&> idTokenChanged_;
    // Completions hold it weakly, so none runs after this service is gone.
    std::shared_ptr<HttpAuthService*> self_;
};

}  // namespace tessera
