#include "meta/settings/StoredSettings.h"

#include <cmath>

#include "platform/ISettingsStore.h"
#include "platform/engine/Log.h"

namespace tessera {

namespace {

int Get(const ISettingsStore& settings, std::string_view key, int fallback) {
    return settings.GetInt(key, fallback);
}
float Get(const ISettingsStore& settings, std::string_view key, float fallback) {
    return settings.GetFloat(key, fallback);
}
std::string Get(const ISettingsStore& settings, std::string_view key, std::string_view fallback) {
    return settings.GetString(key, fallback);
}

// A fallback that differs from the given one: a key of another type answers whichever
// fallback it is asked with, a key of the right type answers its value both times.
int OtherThan(int value) { return value == 0 ? 1 : 0; }
float OtherThan(float value) { return value == 0.0f ? 1.0f : 0.0f; }
std::string OtherThan(std::string_view value) { return std::string(value) + "?"; }

bool SameAnswer(int a, int b) { return a == b; }
bool SameAnswer(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool SameAnswer(const std::string& a, const std::string& b) { return a == b; }

constexpr std::string_view TypeName(int) { return "an integer"; }
constexpr std::string_view TypeName(float) { return "a number"; }
constexpr std::string_view TypeName(std::string_view) { return "a text"; }

// Settings are read every frame (the boost badges), so the common answers take as few
// store lookups as they can: a missing key answers its absent value without being read,
// and an answer other than the fallback can only be a stored value of the right type.
template <class T>
auto ReadKey(const ISettingsStore& settings, const SettingKey<T>& key) {
    using Value = decltype(Get(settings, key.name, key.absent));
    if (!settings.HasKey(key.name)) return Value(key.absent);
    Value value = Get(settings, key.name, key.absent);
    if (!SameAnswer(value, Value(key.absent))) return value;
    if (!SameAnswer(value, Get(settings, key.name, OtherThan(key.absent)))) {
        Log::Error("stored setting \"" + std::string(key.name) + "\" is not " +
                   std::string(TypeName(key.absent)) + "; it is left as stored and read as its default");
    }
    return value;
}

void FlushIfAtOnce(ISettingsStore& settings, Persist persist) {
    if (persist == Persist::AtOnce) settings.Flush();
}

}  // namespace

int StoredSettings::Read(const ISettingsStore& settings, const SettingKey<int>& key) {
    return ReadKey(settings, key);
}

float StoredSettings::Read(const ISettingsStore& settings, const SettingKey<float>& key) {
    const float value = ReadKey(settings, key);
    if (std::isfinite(value)) return value;
    Log::Error("stored setting \"" + std::string(key.name) + "\" holds " + std::to_string(value) +
               "; it is left as stored and read as its default");
    return key.absent;
}

std::string StoredSettings::Read(const ISettingsStore& settings, const SettingKey<std::string_view>& key) {
    return ReadKey(settings, key);
}

void StoredSettings::Write(ISettingsStore& settings, const SettingKey<int>& key, int value) {
    settings.SetInt(key.name, value);
    FlushIfAtOnce(settings, key.persist);
}

void StoredSettings::Write(ISettingsStore& settings, const SettingKey<float>& key, float value) {
    settings.SetFloat(key.name, value);
    FlushIfAtOnce(settings, key.persist);
}

void StoredSettings::Write(ISettingsStore& settings, const SettingKey<std::string_view>& key,
                           std::string_view value) {
    settings.SetString(key.name, value);
    FlushIfAtOnce(settings, key.persist);
}

}  // namespace tessera
