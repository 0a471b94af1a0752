#pragma once

#include <string>
#include <string_view>

#include "meta/settings/SettingKey.h"
#include "model/BoostType.h"

namespace tessera {

class ISettingsStore;

// Every key the game keeps in the settings store, with its type, the value an absent key
// reads as, and whether a write is flushed at once. Rules name keys only through this table.
//
// Two keys are not here: the password lives in the device's credential storage, not in the
// store, and the keys of old installations ("Lifes", "Gems", "Level.NNN.StarsCount",
// "ScoreN") are only ever read and deleted by the record's one-off migration.
class StoredSettings {
public:
    // The player record as JSON; the record's own loader builds a new one when absent.
    static constexpr SettingKey<std::string_view> user{"user", ""};
    // E-mail of the remembered account.
    static constexpr SettingKey<std::string_view> login{"login", ""};
    static constexpr SettingKey<int> Music{"Music", 0, Persist::AtOnce};
    static constexpr SettingKey<int> Sound{"Sound", 0, Persist::AtOnce};
    // The level to play; 0 means level 1. Choosing a level on the map flushes it, the
    // complete menu's step to the next level does not.
    static constexpr SettingKey<int> OpenLevel{"OpenLevel", 0};
    // Above 0: skip the map and prepare the level at once.
    static constexpr SettingKey<int> OpenLevelTest{"OpenLevelTest", 0, Persist::AtOnce};
    static constexpr SettingKey<int> Rated{"Rated", 0, Persist::AtOnce};
    // 1: flashes and shakes are toned down (ComfortSettings).
    static constexpr SettingKey<int> ReducedFlashing{"ReducedFlashing", 0, Persist::AtOnce};
    // Seconds left until the next life.
    static constexpr SettingKey<float> RestLifeTimer{"RestLifeTimer", 0.0f, Persist::AtOnce};
    // When the life countdown was last left, as WallClockText.
    static constexpr SettingKey<std::string_view> DateOfExit{"DateOfExit", "", Persist::AtOnce};
    // Earliest moment of the next free spin as decimal 64-bit text; the wheel reads an
    // absent key as the current moment.
    static constexpr SettingKey<std::string_view> GemWheel{"GemWheel", ""};

    // The stock of one boost kind, under the kind's own name ("Bomb", "Hand", ...).
    static constexpr SettingKey<int> BoostStock(BoostType kind) {
        return {ToString(kind), 0, Persist::AtOnce};
    }

    // The stored value, or the key's absent value when the key is missing. A key holding
    // another type also reads as absent, with an error naming the key; the stored value
    // is left untouched.
    static int Read(const ISettingsStore& settings, const SettingKey<int>& key);
    static float Read(const ISettingsStore& settings, const SettingKey<float>& key);
    static std::string Read(const ISettingsStore& settings, const SettingKey<std::string_view>& key);

    static void Write(ISettingsStore& settings, const SettingKey<int>& key, int value);
    static void Write(ISettingsStore& settings, const SettingKey<float>& key, float value);
    static void Write(ISettingsStore& settings, const SettingKey<std::string_view>& key,
                      std::string_view value);
};

}  // namespace tessera
