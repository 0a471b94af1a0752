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
    // "%XX" decoded, and '+' as a space when `plusIsSpace` (query strings). A broken escape is
    // kept as it stands.
    static std::string decode(const std::string& text, bool plusIsSpace);
};

}  // namespace tessera::cloud
