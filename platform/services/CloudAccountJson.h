#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IAuthService.h"

namespace tessera {

// Reads the cloud service's answers about accounts. A reply that is not what the service
// promises gives an error naming the reply and the member, never a half-read value.
class CloudAccountJson {
public:
    struct SignedIn {
        std::string accountId;
        std::string idToken;
        std::string refreshToken;
    };
    template <class Value>
    struct Read {
        std::optional<Value> value;
        std::string error;
    };

    static Read<SignedIn> ReadSignedIn(std::string_view body, std::string_view reply);
    static Read<IAuthService::Account> ReadProfile(std::string_view body, std::string_view reply,
                                                   const std::string& providerId);
    static Read<std::string> ReadIdToken(std::string_view body, std::string_view reply);
    static Read<std::vector<std::string>> ReadProviders(std::string_view body, std::string_view reply);
};

}  // namespace tessera
