/*
 * Turns each account call into a job for the HTTP worker and brings the result back to the main
 * thread. A job uses the shared CloudSession and returns a Learnt, which says what changed; Apply
 * then writes it into the members and raises the events before the caller's completion runs. Jobs
 * capture copies of what they need, because the service may be gone or changing on the main thread
 * meanwhile. Calls that sign in share SignedInAs, which accepts a session only once its account's
 * profile has been read.
 */
#include "platform/services/HttpAuthService.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/ICredentialStore.h"
#include "platform/engine/Log.h"
#include "platform/services/CloudAccountJson.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/CloudReply.h"
#include "platform/services/QueryParameter.h"

namespace tessera {

namespace {

// Built as JSON rather than by joining strings, so a quote or backslash in a password is escaped.
std::string Credentials(const std::string& email, const std::string& password) {
    return nlohmann::json{{"email", email}, {"password", password}}.dump();
}

// How a request ended whose answer `read` takes into `into`; `into` is left alone unless
// the whole answer could be read.
template <class Value, class Reader>
ServiceOutcome ReadAnswer(const CloudHttpClient::Answer& answer, std::string_view request, Reader read,
                          Value& into) {
    ServiceOutcome outcome = CloudReply::Outcome(answer, request);
    if (!outcome.completed()) return outcome;
    auto value = read(answer.body, std::string(request) + " answer");
    // A 2xx answer whose body cannot be read still ends as a failure, with no service code and the
    // reader's error as its message.
    if (!value.value) return ServiceOutcome::Failed("", value.error);
    into = std::move(*value.value);
    return outcome;
}

}  // namespace

// The session is shared because queued jobs hold it and may run after this object is gone. `self_`
// owns a small cell with the address of this object; it owns no part of the service itself, so its
// expiry tells late completions that the service has ended.
HttpAuthService::HttpAuthService(CloudHttpClient& http, ICredentialStore& credentials, std::string name)
    : http_(http),
      session_(std::make_shared<CloudSession>(http, credentials)),
      name_(std::move(name)),
      self_(std::make_shared<HttpAuthService*>(this)) {}

HttpAuthService::~HttpAuthService() = default;

void HttpAuthService::Run(Work work, Completion done) {
    std::weak_ptr<HttpAuthService*> self = self_;
    http_.Submit([session = session_, work = std::move(work), done = std::move(done), self] {
        // The capture `learnt = work(*session)` runs the work while this inner function is being
        // built, so still on the worker. Only the body runs on the main thread. Moving the call
        // into the body would put network waits on the main thread and touch the session from the
        // wrong one.
        return std::function<void()>([learnt = work(*session), done, self] {
            const auto alive = self.lock();
            // Neither the result nor `done` is used once the service is gone, so callers cannot
            // count on a completion for every call.
            if (!alive) return;
            (*alive)->Apply(learnt);
            if (done) done(learnt.outcome);
        });
    });
}

void HttpAuthService::Apply(const Learnt& learnt) {
    if (learnt.remembered) remembered_ = *learnt.remembered;
    // The ids are compared around the change, with "" for no account. Signing in again as the same
    // account raises only idTokenChanged, and a reload that brings a new display name raises
    // neither event. Signing out goes from an id to "" and raises accountChanged.
    const std::string before = current_ ? current_->accountId : "";
    if (learnt.signedOut) current_.reset();
    if (learnt.account) current_ = learnt.account;
    const std::string after = current_ ? current_->accountId : "";
    // Raised after all members are set, so a handler that asks for the current account or the
    // remembered flag gets the new state.
    if (learnt.newIdToken) idTokenChanged_.Raise(*this);
    if (before != after) accountChanged_.Raise(*this);
}

HttpAuthService::Learnt HttpAuthService::Profile(const CloudHttpClient::Answer& answer,
                                                 std::string_view request, const std::string& providerId) {
    Account account;
    Learnt learnt = Learnt::Of(ReadAnswer(
        answer, request,
        [&providerId](std::string_view body, std::string_view reply) {
            return CloudAccountJson::ReadProfile(body, reply, providerId);
        },
        account));
    // Left empty on failure, which makes Apply keep the account it has.
    if (learnt.outcome.completed()) learnt.account = std::move(account);
    return learnt;
}

HttpAuthService::Learnt HttpAuthService::SignedInAs(CloudSession& session, ServiceOutcome outcome,
                                                    bool remember, const std::string& providerId) {
    // `outcome` is how taking the tokens ended. On failure the session is dropped, so later jobs
    // do not go on with a half-finished sign-in.
    if (!outcome.completed()) {
        session.Drop();
        return Learnt::Of(std::move(outcome));
    }
    Learnt learnt =
        Profile(session.SendSignedIn({"GET", "/v1/accounts/me", "", {}}), "reading the account", providerId);
    // Tokens without a readable profile are dropped as well: the sign-in counts only when both
    // steps succeed.
    if (!learnt.account) {
        session.Drop();
        return learnt;
    }
    learnt.newIdToken = true;
    if (remember) learnt.remembered = true;
    return learnt;
}

void HttpAuthService::CheckReadiness(std::string_view serviceAddress,
                                     std::function<void(const Readiness&)> done) {
    std::string refusal;
    std::optional<ServiceAddress> address = ServiceAddress::Parse(serviceAddress, refusal);
    std::weak_ptr<HttpAuthService*> self = self_;
    http_.Submit([session = session_, address, refusal, done = std::move(done), self] {
        ICredentialStore::Stored stored;
        if (address) {
            // Set inside the job because the session belongs to the worker. Jobs run in order, so
            // those submitted after this one find the address in place.
            session->SetAddress(*address);
            stored = session->credentials().Load();
        }
        return std::function<void()>([address, refusal, stored, done, self] {
            const auto alive = self.lock();
            if (!alive) return;
            if (!stored.error.empty()) Log::Error(stored.error + "; the remembered sign-in is not used");
            (*alive)->remembered_ = stored.token.has_value();
            done(address ? Readiness{true, ""} : Readiness{false, refusal});
        });
    });
}

void HttpAuthService::CreateAccount(std::string email, std::string password, Completion done) {
    Run(
        [name = name_, email = std::move(email), password = std::move(password)](CloudSession& session) {
            const auto answer = session.Send({"POST", "/v1/accounts", Credentials(email, password), {}});
            return SignedInAs(session, session.Adopt(answer, false, "account creation"), false, name);
        },
        std::move(done));
}

void HttpAuthService::SignIn(std::string email, std::string password, bool remember, Completion done) {
    Run(
        [name = name_, email = std::move(email), password = std::move(password),
         remember](CloudSession& session) {
            // The earlier token is cleared before the request, so that a failed attempt is not
            // followed by resuming the previous sign-in.
            if (remember) session.credentials().Clear();
            const auto answer = session.Send({"POST", "/v1/sessions", Credentials(email, password), {}});
            Learnt learnt = SignedInAs(session, session.Adopt(answer, remember, "sign-in"), remember, name);
            // Without `remember` the field stays empty, and Apply leaves the flag as it was.
            if (remember && !learnt.account) learnt.remembered = false;
            return learnt;
        },
        std::move(done));
}

void HttpAuthService::ResumeRememberedSignIn(Completion done) {
    Run(
        [name = name_](CloudSession& session) {
            const ICredentialStore::Stored stored = session.credentials().Load();
            if (!stored.token) {
                Learnt nothing = Learnt::Of(ServiceOutcome::Failed(
                    "", stored.error.empty() ? "no sign-in is remembered" : stored.error));
                nothing.remembered = false;
                return nothing;
            }
            Learnt learnt = SignedInAs(session, session.Renew(*stored.token, true), true, name);
            // The store is asked again because Renew forgets a token the service no longer takes,
            // while another failure, such as a lost connection, can leave it there. The flag
            // follows what is still stored, so the player can try again later.
            if (!learnt.account) learnt.remembered = session.credentials().Load().token.has_value();
            return learnt;
        },
        std::move(done));
}

void HttpAuthService::ForgetRememberedSignIn() {
    // Set at once so the game sees the change before the worker gets to the job. The job reports
    // false again, since a sign-in submitted earlier may set the flag to true in between.
    remembered_ = false;
    Run(
        [](CloudSession& session) {
            const std::string error = session.credentials().Clear();
            Learnt forgotten =
                Learnt::Of(error.empty() ? ServiceOutcome::Completed() : ServiceOutcome::Failed("", error));
            forgotten.remembered = false;
            return forgotten;
        },
        [](const ServiceOutcome& outcome) {
            if (!outcome.completed()) Log::Error(outcome.errors.front().message);
        });
}

// The session ends here whatever the service answers: a device that cannot reach it is
// signed out all the same, and its tokens expire on their own.
void HttpAuthService::SignOut() {
    Run(
        [](CloudSession& session) {
            // Checked on the worker, after the earlier jobs, so a sign-in still queued when
            // SignOut was called is ended too. Until the result is applied, currentAccount still
            // gives the old account.
            if (session.signedIn()) session.SendSignedIn({"DELETE", "/v1/sessions/current", "", {}});
            session.Drop();
            Learnt signedOut = Learnt::Of(ServiceOutcome::Completed());
            signedOut.signedOut = true;
            return signedOut;
        },
        nullptr);
}

void HttpAuthService::UpdateProfile(std::string displayName, std::string photoUrl, Completion done) {
    nlohmann::json change{{"displayName", std::move(displayName)}};
    // An empty address is left out rather than sent as "": with the name "Ann" alone the body is
    // {"displayName":"Ann"}.
    if (!photoUrl.empty()) change["photoUrl"] = std::move(photoUrl);
    Run(
        [name = name_, body = change.dump()](CloudSession& session) {
            return Profile(session.SendSignedIn({"PATCH", "/v1/accounts/me", body, {}}),
                           "updating the profile", name);
        },
        std::move(done));
}

void HttpAuthService::Reload(Completion done) {
    Run(
        [name = name_](CloudSession& session) {
            return Profile(session.SendSignedIn({"GET", "/v1/accounts/me", "", {}}), "reloading the account",
                           name);
        },
        std::move(done));
}

void HttpAuthService::FetchIdToken(Completion done) {
    Run(
        [](CloudSession& session) {
            std::string token;
            const auto answer = session.SendSignedIn({"GET", "/v1/accounts/me/token", "", {}});
            Learnt learnt = Learnt::Of(
                ReadAnswer(answer, "fetching the id token", &CloudAccountJson::ReadIdToken, token));
            // Replaced only after the whole answer could be read. The completion receives just the
            // outcome; the token stays in the session.
            if (learnt.outcome.completed()) session.Replace(std::move(token));
            return learnt;
        },
        std::move(done));
}

void HttpAuthService::FetchProviders(std::string email, ProvidersCompletion done) {
    // Carries the list from the worker to the completion, since Learnt has no field for it. No
    // lock is needed: the worker has finished writing before the completion is posted. After a
    // failure the completion gets an empty list.
    auto providers = std::make_shared<std::vector<std::string>>();
    Run(
        [email = std::move(email), providers](CloudSession& session) {
            const CloudHttpClient::Request request{
                "GET", "/v1/providers?email=" + QueryParameter(email), "", {}};
            const auto answer = session.signedIn() ? session.SendSignedIn(request) : session.Send(request);
            return Learnt::Of(
                ReadAnswer(answer, "fetching the providers", &CloudAccountJson::ReadProviders, *providers));
        },
        [providers, done = std::move(done)](const ServiceOutcome& outcome) { done(outcome, *providers); });
}

}  // namespace tessera
