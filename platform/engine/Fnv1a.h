#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessera {

// 64-bit FNV-1a: a quick digest that tells contents apart (level files, boards, frames). It
// guards against change, not against forgery.
class Fnv1a {
public:
    void Add(const void* bytes, std::size_t size) {
        const auto* byte = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ byte[i]) * kPrime;
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    std::uint64_t value() const { return hash_; }

    static std::uint64_t Of(std::string_view text) {
        Fnv1a digest;
        digest.Add(text);
        return digest.value();
    }

private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace tessera
