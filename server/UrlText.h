#pragma once

#include <optional>
#include <string>

namespace tessera::cloud {

// Percent-decoding of request targets.
class UrlText {
public:
    // A path: "%XX" decoded, '+' kept. nullopt for a broken escape or an encoded '/' or '\',
    // which would let one segment pass for two.
    static std::optional<std::string> decodePath(const std::string& path);
    // A query value: '+' is a space. A broken escape is kept as it stands.
    static std::string decodeQueryValue(const std::string& value);
};

}  // namespace tessera::cloud
