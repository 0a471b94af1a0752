#pragma once

#include <string>

namespace tessera::cloud {

// Random identifiers and tokens from libsodium's CSPRNG, and the one-way digest under which
// tokens are stored.
class Secrets {
public:
    // 256 random bits, URL-safe base64, after a short prefix naming the kind of token.
    static std::string token(const std::string& prefix);
    static std::string sha256Hex(const std::string& text);
    // 122 random bits in the UUID version-4 layout, lower-case.
    static std::string accountId();
};

}  // namespace tessera::cloud
