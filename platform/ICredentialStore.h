#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

// Keeps the refreshable sign-in of the remembered account between runs, readable by the
// user alone. Never a password. Called from the services' worker thread only.
class ICredentialStore {
public:
    struct Stored {
        std::optional<std::string> token;
        // What was wrong and where, when a stored credential could not be used.
        std::string error;
    };

    virtual ~ICredentialStore() = default;
    virtual Stored Load() const = 0;
    // "" on success, else what failed and where; what was stored before stays.
    virtual std::string Save(std::string_view token) = 0;
    virtual std::string Clear() = 0;
};

}  // namespace tessera
