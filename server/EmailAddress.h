#pragma once

#include <optional>
#include <string>

namespace tessera::cloud {

class EmailAddress {
public:
    // Trimmed, domain lower-cased (the local part is the owner's and keeps its case); nullopt
    // when the text is not a plausible address.
    static std::optional<std::string> normalise(const std::string& text);
};

}  // namespace tessera::cloud
