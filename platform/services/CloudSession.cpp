/*
 * Holds the id and refresh tokens and sends requests with them. SendSignedIn adds the id token
 * and, when it has expired, calls Renew, which posts the refresh token and lets Adopt store the
 * pair that comes back. SetAddress must come first: until then Send gives an answer with status 0
 * and does not reach the network.
 */
#include "platform/services/CloudSession.h"

#include <nlohmann/json.hpp>

#include "platform/ICredentialStore.h"
#include "platform/services/CloudAccountJson.h"
#include "platform/services/CloudReply.h"

namespace tessera {

CloudSession::CloudSession(CloudHttpClient& http, ICredentialStore& credentials)
    : http_(http), credentials_(credentials) {}

CloudHttpClient::Answer CloudSession::Send(const CloudHttpClient::Request& request) {
    if (!address_) {
        CloudHttpClient::Answer none;
        none.transportError = "no cloud service address has been accepted";
        return none;
    }
    return http_.Send(*address_, request);
}

CloudHttpClient::Answer CloudSession::SendSignedIn(CloudHttpClient::Request request) {
    // Takes the request by value, so the retry does not carry two Authorization headers, and reads
    // idToken_ at each call, so the retry uses the renewed token.
    const auto withToken = [this](CloudHttpClient::Request signedRequest) {
        signedRequest.headers.emplace_back("Authorization", "Bearer " + idToken_);
        return Send(signedRequest);
    };
    CloudHttpClient::Answer answer = withToken(request);
    if (answer.status != 401 || CloudReply::ErrorCode(answer) != "token_expired" || refreshToken_.empty())
        return answer;
    // If renewal fails, the caller gets the first 401 answer.
    if (!Renew(refreshToken_, remember_).completed()) return answer;
    return withToken(std::move(request));
}

ServiceOutcome CloudSession::Adopt(const CloudHttpClient::Answer& answer, bool remember,
                                   std::string_view request) {
    ServiceOutcome outcome = CloudReply::Outcome(answer, request);
    if (!outcome.completed()) return outcome;
    const auto read = CloudAccountJson::ReadSignedIn(answer.body, std::string(request) + " answer");
    // The tokens change only after the whole answer has been read, so an unreadable one leaves the
    // previous pair in place.
    if (!read.value) return ServiceOutcome::Failed("", read.error);
    idToken_ = read.value->idToken;
    refreshToken_ = read.value->refreshToken;
    remember_ = remember;
    // A rotated refresh token replaces the kept one at once: the old one no longer works.
    if (remember_) {
        if (std::string error = credentials_.Save(refreshToken_); !error.empty())
            return ServiceOutcome::Failed("", error);
    }
    return outcome;
}

ServiceOutcome CloudSession::Renew(const std::string& refreshToken, bool remember) {
    // The parameter may refer to refreshToken_ itself, which Adopt overwrites, so it must be used
    // before that call.
    const CloudHttpClient::Answer answer =
        Send({"POST", "/v1/sessions/refresh", nlohmann::json{{"refreshToken", refreshToken}}.dump(), {}});
    const std::string code = CloudReply::ErrorCode(answer);
    // A time-out gives the code "" and keeps the stored token for a later try.
    if (remember && (code == "invalid_refresh_token" || code == "refresh_token_reused")) credentials_.Clear();
    return Adopt(answer, remember, "renewing the sign-in");
}

// Leaves the address and the credential store as they are.
void CloudSession::Drop() {
    idToken_.clear();
    refreshToken_.clear();
    remember_ = false;
}

}  // namespace tessera
