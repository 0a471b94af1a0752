#pragma once

#include <optional>
#include <string>

namespace tessera::cloud {

class EmailAddress {
public:
    // Trimmed, domain lower-cased (the local part is the owner's and keeps its case); nullopt
    // when the text is not a plausible address.
    static std::optional<std::string> normalise(const std::string& text);
    // The whole address in lower case (ASCII), for comparing addresses: one account per address
    // whatever its case, the spelling given kept for display.
    static std::string folded(const std::string& address);
};

}  // namespace tessera::cloud
