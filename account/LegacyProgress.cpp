#include "account/LegacyProgress.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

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

std::string StarsKey(std::int32_t level) {
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", static_cast<int>(level));
    return key;
}

}  // namespace

void LegacyProgress::TakePurse(ISettingsStore& settings, User& record) {
    TakeInto(settings, "Lifes", record.life);
    TakeInto(settings, "Gems", record.gem);
}

OrderedMap<User::Level> LegacyProgress::TakeLevels(ISettingsStore& settings, std::int32_t levelCount) {
    OrderedMap<User::Level> levels;
    for (std::int32_t n = 1; n <= levelCount; ++n) {
        const std::string starsKey = StarsKey(n);
        if (!settings.HasKey(starsKey)) continue;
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
