#pragma once

#include <string>

#include "server/Clock.h"
#include "server/ServiceConfig.h"
#include "server/Storage.h"
#include "server/TokenPair.h"

namespace tessera::cloud {

// Opaque tokens: the client holds the token, the database only its SHA-256. Id tokens live
// an hour; a refresh token works once, and one that comes back after use ends its family.
class TokenService {
public:
    TokenService(Storage& storage, const Clock& clock, const ServiceConfig& config);

    TokenPair issue(const std::string& accountId);
    Caller authenticate(const std::string& idToken);  // ApiError 401 unless valid
    TokenPair refresh(const std::string& refreshToken);
    void revoke(const Caller& caller);

private:
    Storage& storage_;
    const Clock& clock_;
    const ServiceConfig& config_;
};

}  // namespace tessera::cloud
