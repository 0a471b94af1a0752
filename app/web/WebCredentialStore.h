#pragma once

#include "platform/ICredentialStore.h"

namespace tessera {

// The remembered sign-in in the page's local storage (this origin's only, as the desktop's
// file is the user's only), written whole. Never a password.
class WebCredentialStore : public ICredentialStore {
public:
    static constexpr const char* kKey = "tessera.credentials";

    Stored Load() const override;
    std::string Save(std::string_view token) override;
    std::string Clear() override;
};

}  // namespace tessera
