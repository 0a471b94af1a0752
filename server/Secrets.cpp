/*
 * Makes random tokens and ids and hashes text to hex, each call working in its own fixed-size,
 * zero-terminated buffers.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <cstdio>

namespace tessera::cloud {

std::string Secrets::token(const std::string& prefix) {
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // 32 bytes encode to 43 characters without padding, and the macro counts one more for the
    // terminating zero.
    std::array<char, sodium_base64_ENCODED_LEN(32, variant)> text{};
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
    return prefix + text.data();
}

std::string Secrets::sha256Hex(const std::string& text) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return hex.data();
}

std::string Secrets::accountId() {
    std::array<unsigned char, 16> b{};
    randombytes_buf(b.data(), b.size());
    // Byte 6 gets 4 as its high digit (0xFF becomes 0x4F) and byte 8 gets binary 10 as its top
    // bits (0xFF becomes 0xBF). These six fixed bits leave 122 random ones.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // 32 digits, 4 hyphens and the terminating zero.
    std::array<char, 37> text{};
    std::snprintf(text.data(), text.size(),
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2],
                  b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text.data();
}

}  // namespace tessera::cloud
