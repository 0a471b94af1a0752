/*
 * Checks how typed setting keys read and write the settings store: the name each value lies under,
 * the default for an absent one, and the answer to a value of the wrong kind. One side of each
 * check goes through StoredSettings and the other through the store with the name spelled out, so
 * a renamed key shows as a mismatch.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "meta/settings/StoredSettings.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"

namespace tessera {
namespace {

// The log and the store are declared before the world that holds their addresses, so they outlive
// it. Read is handed only the store; its complaints reach the log through the world kept in scope.
class StoredSettingsTest : public ::testing::Test {
protected:
    MemoryLog log;
    MemorySettingsStore settings;
    World world{Services{.log = &log, .settings = &settings}};
    WorldScope scope{world};
};

// Pairs a key with the name expected in the store, and says whether writing it flushes at once.
struct IntKeyCase {
    SettingKey<int> key;
    const char* storedAs;
    bool flushed;
};

TEST_F(StoredSettingsTest, IntegerKeysReadTheirDefaultWhenAbsentAndTheStoredValueUnderTheirName) {
    for (const IntKeyCase& test :
         {IntKeyCase{StoredSettings::Music, "Music", true}, IntKeyCase{StoredSettings::Sound, "Sound", true},
          IntKeyCase{StoredSettings::OpenLevel, "OpenLevel", false},
          IntKeyCase{StoredSettings::OpenLevelTest, "OpenLevelTest", true},
          IntKeyCase{StoredSettings::Rated, "Rated", true},
          IntKeyCase{StoredSettings::BoostStock(BoostType::Colorful_bomb), "Colorful_bomb", true}}) {
        // Makes sure the value is absent, so the read below can only return the default.
        settings.DeleteKey(test.storedAs);
        EXPECT_EQ(StoredSettings::Read(settings, test.key), 0) << test.storedAs;

        const int flushes = settings.flushCount();
        // 7 differs from the default 0, so a read that missed the key cannot pass.
        StoredSettings::Write(settings, test.key, 7);
        EXPECT_EQ(settings.GetInt(test.storedAs), 7) << test.storedAs;
        // OpenLevel is the one key here whose write leaves the flush count as it was; the others
        // add exactly one.
        EXPECT_EQ(settings.flushCount(), flushes + (test.flushed ? 1 : 0)) << test.storedAs;
        EXPECT_EQ(StoredSettings::Read(settings, test.key), 7) << test.storedAs;
    }
}

TEST_F(StoredSettingsTest, TextAndNumberKeysReadTheirDefaultWhenAbsent) {
    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::RestLifeTimer), 0.0f);
    for (const SettingKey<std::string_view>& key : {StoredSettings::user, StoredSettings::login,
                                                    StoredSettings::DateOfExit, StoredSettings::GemWheel}) {
        EXPECT_EQ(StoredSettings::Read(settings, key), "") << key.name;
    }
    settings.SetFloat("RestLifeTimer", 312.5f);
    settings.SetString("DateOfExit", "2026-12-23T12:04:05Z");
    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::RestLifeTimer), 312.5f);
    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::DateOfExit), "2026-12-23T12:04:05Z");
    // Neither an absent value nor one of the right kind is worth a log line.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StoredSettingsTest, AValueOfTheWrongKindReadsAsTheDefaultNamesTheKeyAndStaysStored) {
    settings.SetString("RestLifeTimer", "soon");
    // 1.0 is a whole number, yet it is not converted: a float under an integer key reads as 0.
    settings.SetFloat("Rated", 1.0f);
    settings.SetInt("DateOfExit", 5);
    // Here the stored value and the default are both zero, so only the log line shows that the
    // value was refused.
    settings.SetFloat("Music", 0.0f);

    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::RestLifeTimer), 0.0f);
    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::Rated), 0);
    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::DateOfExit), "");
    EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::Music), 0);

    for (const char* key : {"\"RestLifeTimer\" is not a number", "\"Rated\" is not an integer",
                            "\"DateOfExit\" is not a text", "\"Music\" is not an integer"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, key)) << key;
    }
    // Reading must not repair or remove the bad value; it is still there as it was written.
    EXPECT_EQ(settings.GetString("RestLifeTimer"), "soon");
    EXPECT_EQ(settings.GetFloat("Rated"), 1.0f);
    EXPECT_EQ(settings.GetInt("DateOfExit"), 5);
}

TEST_F(StoredSettingsTest, ATimerThatIsNotAFiniteNumberReadsAsZero) {
    for (const float stored :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Cleared for each value, so that the single entry counted below belongs to this read.
        log.Clear();
        // These are floats, so their kind is right; they are refused for their value.
        settings.SetFloat("RestLifeTimer", stored);
        EXPECT_EQ(StoredSettings::Read(settings, StoredSettings::RestLifeTimer), 0.0f) << stored;
        EXPECT_EQ(log.Entries().size(), 1u) << stored;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"RestLifeTimer\"")) << stored;
    }
}

}  // namespace
}  // namespace tessera
