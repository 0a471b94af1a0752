#pragma once

#include <string>
#include <vector>

namespace tessera::cloud {

// The address sign-in throttling counts against: the peer's own, unless the peer is a proxy
// named as trusted; then the right-most entry of X-Forwarded-For that is not one of those
// proxies (entries further left are the client's to forge).
class ClientAddress {
public:
    explicit ClientAddress(std::vector<std::string> trustedProxies);
    std::string resolve(const std::string& peer, const std::string& forwardedFor) const;

private:
    bool trusted(const std::string& address) const;
    std::vector<std::string> trusted_;
};

}  // namespace tessera::cloud
