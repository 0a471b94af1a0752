#include "account/LegacyProgress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ISettingsStore.h"
#include "platform/engine/Log.h"

namespace tessera {

namespace {

// The integer under a present key; empty, with an error logged, when it holds another type.
std::optional<int> StoredInt(const ISettingsStore& settings, const std::string& key) {
    // A key of another type answers whatever fallback it is asked with; an integer does not.
    const int value = settings.GetInt(key, 0);
    if (value == settings.GetInt(key, 1)) return value;
    Log::Error("legacy setting \"" + key +
               "\" is not an integer; it stays stored and is not taken into the record");
    return std::nullopt;
}

void TakeInto(ISettingsStore& settings, const std::string& key, std::int32_t& field) {
    if (!settings.HasKey(key)) return;
    const std::optional<int> value = StoredInt(settings, key);
    if (!value) return;
    field = *value;
    settings.DeleteKey(key);
}

// "Level.%03d.StarsCount", made without printf and kept in the caller's buffer: every
// fresh record asks for all the old levels, and nearly none of them are stored.
std::string_view StarsKey(std::array<char, 32>& key, std::int32_t level) {
    constexpr std::string_view kHead = "Level.";
    constexpr std::string_view kTail = ".StarsCount";
    char* at = std::copy(kHead.begin(), kHead.end(), key.data());
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, level).ptr;
    for (auto width = end - digits; width < 3; ++width) *at++ = '0';
    at = std::copy(static_cast<const char*>(digits), end, at);
    at = std::copy(kTail.begin(), kTail.end(), at);
    return {key.data(), static_cast<std::size_t>(at - key.data())};
}

}  // namespace

void LegacyProgress::TakePurse(ISettingsStore& settings, User& record) {
    TakeInto(settings, "Lifes", record.life);
    TakeInto(settings, "Gems", record.gem);
}

OrderedMap<User::Level> LegacyProgress::TakeLevels(ISettingsStore& settings, std::int32_t levelCount) {
    OrderedMap<User::Level> levels;
    std::array<char, 32> keyText;
    for (std::int32_t n = 1; n <= levelCount; ++n) {
        const std::string_view starsKeyText = StarsKey(keyText, n);
        if (!settings.HasKey(starsKeyText)) continue;
        const std::string starsKey(starsKeyText);
        const std::string scoreKey = "Score" + std::to_string(n);
        const std::optional<int> stars = StoredInt(settings, starsKey);
        const std::optional<int> score = settings.HasKey(scoreKey) ? StoredInt(settings, scoreKey) : 0;
        if (!stars || !score) continue;
        levels[std::to_string(n)] = User::Level{std::clamp(*stars, 0, 3), *score};
        settings.DeleteKey(starsKey);
        settings.DeleteKey(scoreKey);
    }
    return levels;
}

}  // namespace tessera
