#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessera {

// Typed key/value store of the player's settings. Reading a key that holds another type
// answers the default, as a missing key does. Writes are visible at once; Flush makes them
// durable.
class ISettingsStore {
public:
    // Where word is left that saved data could not be read and was set aside: the text
    // names the copy kept. The game tells the player once and deletes the key.
    static constexpr std::string_view kSaveNoticeKey = "SaveNotice";

    virtual ~ISettingsStore() = default;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Flush() = 0;
    // Raised by every write, delete and reload of this store, so a reader that reads a
    // key every frame may keep its answer while the number stays the one it saw.
    virtual std::uint64_t changeCount() const = 0;
};

}  // namespace tessera
