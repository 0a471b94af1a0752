#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/PasswordHasher.h"
#include "server/RequestLog.h"
#include "server/ServiceConfig.h"
#include "server/Storage.h"
#include "server/Throttle.h"
#include "server/TokenService.h"

namespace tessera::cloud {

struct ProfileChange {
    std::optional<std::string> displayName;
    std::optional<std::string> photoUrl;
};

// Accounts and sign-in. Failures are ApiErrors with a stable code.
class AccountService {
public:
    AccountService(Storage& storage, PasswordHasher& hasher, TokenService& tokens, Throttle& throttle,
                   const Clock& clock, const ServiceConfig& config, RequestLog& log);

    TokenPair create(const std::string& email, const std::string& password, const std::string& displayName,
                     const std::string& clientAddress);
    TokenPair signIn(const std::string& email, const std::string& password, const std::string& clientAddress);
    StoredAccount profile(const std::string& accountId);
    StoredAccount updateProfile(const std::string& accountId, const ProfileChange& change);
    // Only a caller signed in as that address learns its providers; everyone else gets the
    // same empty list whether or not the address has an account.
    std::vector<std::string> providersFor(const std::string& email, const std::string& callerEmail);

private:
    void throttleAddress(const std::string& clientAddress);
    void strengthenHash(const StoredAccount& account, const std::string& password);

    Storage& storage_;
    PasswordHasher& hasher_;
    TokenService& tokens_;
    Throttle& throttle_;
    const Clock& clock_;
    const ServiceConfig& config_;
    RequestLog& log_;
};

}  // namespace tessera::cloud
