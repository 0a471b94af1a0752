#include "server/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <thread>

namespace tessera::cloud {

namespace {

std::ptrdiff_t hashSlots() {
    return std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency(), 1, 1024);
}

// Releases a hashing slot however the hash ends.
struct SlotGuard {
    std::counting_semaphore<1024>& slots;
    explicit SlotGuard(std::counting_semaphore<1024>& s) : slots(s) { slots.acquire(); }
    ~SlotGuard() { slots.release(); }
};

std::string base64(const unsigned char* bytes, std::size_t size) {
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
    std::string text(sodium_base64_ENCODED_LEN(size, variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, variant);
    text.resize(text.find('\0'));
    return text;
}

// An encoded argon2id hash of no password at all, at this cost: random salt, random digest.
// Verifying against it costs a full hash and never matches, and making it costs nothing, so
// the service starts without spending 19 MiB on it.
std::string dummyHash(const HashCost& cost) {
    std::array<unsigned char, crypto_pwhash_argon2id_SALTBYTES> salt{};
    std::array<unsigned char, 32> digest{};
    randombytes_buf(salt.data(), salt.size());
    randombytes_buf(digest.data(), digest.size());
    return "$argon2id$v=19$m=" + std::to_string(cost.memoryKiB) + ",t=" + std::to_string(cost.passes) +
           ",p=1$" + base64(salt.data(), salt.size()) + "$" + base64(digest.data(), digest.size());
}

}  // namespace

PasswordHasher::PasswordHasher(HashCost cost) : cost_(cost), slots_(hashSlots()) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
    dummyHash_ = dummyHash(cost_);
}

std::string PasswordHasher::hash(const std::string& password) {
    SlotGuard slot(slots_);
    std::array<char, crypto_pwhash_argon2id_STRBYTES> out{};
    if (crypto_pwhash_argon2id_str(out.data(), password.data(), password.size(), cost_.passes,
                                   cost_.memoryKiB * 1024) != 0)
        throw std::runtime_error("argon2id ran out of memory");
    return out.data();
}

bool PasswordHasher::verify(const std::string& storedHash, const std::string& password) {
    SlotGuard slot(slots_);
    return crypto_pwhash_argon2id_str_verify(storedHash.c_str(), password.data(),
                                             password.size()) == 0;
}

void PasswordHasher::verifyAgainstDummy(const std::string& password) {
    verify(dummyHash_, password);
}

}  // namespace tessera::cloud
