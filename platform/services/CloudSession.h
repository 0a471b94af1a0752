#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ServiceOutcome.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/ServiceAddress.h"

namespace tessera {

class ICredentialStore;

// The signed-in session with the cloud service: the account and its tokens. Lives on the
// worker thread of the HTTP client and is touched there only; no token leaves it except
// into an Authorization header and, for a remembered sign-in, into the credential store.
class CloudSession {
public:
    CloudSession(CloudHttpClient& http, ICredentialStore& credentials);

    void SetAddress(const ServiceAddress& address) { address_ = address; }
    const std::optional<ServiceAddress>& address() const { return address_; }
    CloudHttpClient& http() { return http_; }
    ICredentialStore& credentials() { return credentials_; }
    bool signedIn() const { return !idToken_.empty(); }

    // Sends a request that needs no account; a failure when no address is set.
    CloudHttpClient::Answer Send(const CloudHttpClient::Request& request);
    // Sends with the id token; an expired one is renewed once and the request sent again.
    CloudHttpClient::Answer SendSignedIn(CloudHttpClient::Request request);
    // Takes the tokens of a sign-in, account creation or renewal answer. With `remember`,
    // the refresh token is kept in the credential store, now and after each renewal.
    ServiceOutcome Adopt(const CloudHttpClient::Answer& answer, bool remember, std::string_view request);
    // Signs in with a refresh token; a token the service no longer takes is forgotten.
    ServiceOutcome Renew(const std::string& refreshToken, bool remember);
    void Replace(std::string idToken) { idToken_ = std::move(idToken); }
    void Drop();

private:
    CloudHttpClient& http_;
    ICredentialStore& credentials_;
    std::optional<ServiceAddress> address_;
    std::string idToken_;
    std::string refreshToken_;
    bool remember_ = false;
};

}  // namespace tessera
