/*
 * Produces and checks argon2id password hashes through libsodium. The encoded text carries its own
 * salt and cost, so verify needs no HashCost and hashes made at an older cost still verify.
 */
#include "server/Argon2.h"

#include <sodium.h>

#include <array>

namespace tessera::cloud {

namespace {

std::string base64(const unsigned char* bytes, std::size_t size) {
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
    // The encoded length includes a terminating NUL, which the resize cuts off; 16 salt bytes
    // become 22 characters.
    std::string text(sodium_base64_ENCODED_LEN(size, variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, variant);
    text.resize(text.find('\0'));
    return text;
}

}  // namespace

std::string Argon2::hash(const HashCost& cost, const std::string& password) {
    // libsodium takes memory in bytes, hence the factor 1024, and NUL-terminates the text, which
    // ends the returned string.
    std::array<char, crypto_pwhash_argon2id_STRBYTES> out{};
    if (crypto_pwhash_argon2id_str(out.data(), password.data(), password.size(), cost.passes,
                                   cost.memoryKiB * 1024) != 0)
        return "";
    return out.data();
}

bool Argon2::verify(const std::string& encoded, const std::string& password) {
    return crypto_pwhash_argon2id_str_verify(encoded.c_str(), password.data(), password.size()) == 0;
}

std::string Argon2::unmatchable(const HashCost& cost) {
    std::array<unsigned char, crypto_pwhash_argon2id_SALTBYTES> salt{};
    std::array<unsigned char, 32> digest{};
    randombytes_buf(salt.data(), salt.size());
    randombytes_buf(digest.data(), digest.size());
    // The real cost goes into the text because verify reads it from there to decide how much work
    // to do.
    return "$argon2id$v=19$m=" + std::to_string(cost.memoryKiB) + ",t=" + std::to_string(cost.passes) +
           ",p=1$" + base64(salt.data(), salt.size()) + "$" + base64(digest.data(), digest.size());
}

}  // namespace tessera::cloud
