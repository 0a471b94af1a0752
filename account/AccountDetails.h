#pragma once

#include <string>
#include <vector>

#include "platform/IAuthService.h"

namespace tessera {

// The diagnostic lines that describe an account: its own entries, its flags and the
// entries of every linked sign-in method, each level indented by two more spaces.
class AccountDetails {
public:
    static std::vector<std::string> Lines(const IAuthService::Account& account, int indentLevel);
};

}  // namespace tessera
