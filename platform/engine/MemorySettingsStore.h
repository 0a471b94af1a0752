#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/ISettingsStore.h"

namespace tessera {

// A settings store that lives and dies with the process. Flush counts its calls so a
// test can see that the rules asked for durability, and keeps what it made durable, so a
// test can see what a crash at that moment would leave (AfterCrash).
class MemorySettingsStore : public ISettingsStore {
public:
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;
    std::uint64_t changeCount() const override { return changeCount_; }

    int flushCount() const { return flushCount_; }
    // The store as the next start would find it if the process were killed now: what the
    // last flush made durable, without the writes since.
    MemorySettingsStore AfterCrash() const;

    using Value = std::variant<int, float, std::string>;
    // Every key and value, in no particular order: for a store that keeps them elsewhere.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const auto& [key, value] : values_) visit(key, value);
    }

private:
    // Looked up by view without making a string: the rules read settings every frame.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T>
    const T* Read(std::string_view key) const;

    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    Values values_;
    Values durable_;
    int flushCount_ = 0;
    std::uint64_t changeCount_ = 0;
};

}  // namespace tessera
