/*
 * Checks a typed key-value store kept in SQLite: values come back exactly after a reopen, a read
 * as another type answers the caller's fallback, and a row that does not fit its type reads as
 * absent. Tests open stores on one settings.db in the fixture's temporary folder, and let one go
 * before opening the next when they want to see what was saved. The shared log shows which odd
 * cases raise a warning.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/engine/MemoryLog.h"
#include "platform/services/SqliteSettingsStore.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> Open() {
        // The store is handed the fixture's log, which outlives it because the tests hold their
        // stores in local variables.
        return std::make_unique<SqliteSettingsStore>(log, folder / "settings.db");
    }

    testing::TempFolder folder;
    MemoryLog log;
};

// Keys as the game writes them, including the legacy ones with dots, and texts a SQL
// string built by hand would break on.
TEST_F(SqliteSettingsStoreTest, TypedValuesSurviveAReopen) {
    const std::string jsonRecord = R"({"gem":20,"life":5,"levels":[{"stars":3}]})";
    // The length of 3 is needed: built from the literal alone, the string would end before the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        store->SetInt("OpenLevel", 12);
        store->SetInt("Level.001.StarsCount", INT_MIN);
        store->SetInt("Bomb", INT_MAX);
        store->SetFloat("RestLifeTimer", 299.75f);
        // The floats are compared for exact equality after the reopen, so the smallest positive
        // float must not be rounded to zero, nor an infinity be lost.
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("far", -std::numeric_limits<float>::infinity());
        store->SetString("user", jsonRecord);
        store->SetString("login", "o'brien\"; DROP TABLE settings; --");
        store->SetString("DateOfExit", "");
        store->SetString("ключ ✓", withNul);
        EXPECT_EQ(store->GetInt("OpenLevel"), 12) << "a write is visible before any flush";
        store->Flush();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("OpenLevel"), 12);
    EXPECT_EQ(store->GetInt("Level.001.StarsCount"), INT_MIN);
    EXPECT_EQ(store->GetInt("Bomb"), INT_MAX);
    EXPECT_EQ(store->GetFloat("RestLifeTimer"), 299.75f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("user"), jsonRecord);
    EXPECT_EQ(store->GetString("login"), "o'brien\"; DROP TABLE settings; --");
    EXPECT_TRUE(store->HasKey("DateOfExit"));
    // The fallback differs from the stored empty text, so this tells a key holding "" from a key
    // that is absent.
    EXPECT_EQ(store->GetString("DateOfExit", "absent"), "");
    EXPECT_EQ(store->GetString("ключ ✓"), withNul);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SqliteSettingsStoreTest, AnotherTypeOrAnAbsentKeyAnswersTheFallback) {
    auto store = Open();
    store->SetInt("Music", 1);
    store->SetFloat("RestLifeTimer", 12.5f);
    store->SetString("GemWheel", "1734950000");

    // The fallbacks differ from the stored values, which exposes any conversion: Music holds the
    // int 1, and reading it as a float must give 7.0, not 1.0.
    EXPECT_EQ(store->GetFloat("Music", 7.0f), 7.0f);
    EXPECT_EQ(store->GetString("Music", "none"), "none");
    EXPECT_EQ(store->GetInt("RestLifeTimer", -1), -1);
    EXPECT_EQ(store->GetInt("GemWheel", -1), -1) << "a number in a text is still a text";
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetString("missing", "x"), "x");

    // A key holds one value of one type. After this write the int 1 is gone, and reading an int
    // falls back to -1.
    store->SetString("Music", "on");
    EXPECT_EQ(store->GetString("Music"), "on") << "writing another type replaces the value";
    EXPECT_EQ(store->GetInt("Music", -1), -1);
}

TEST_F(SqliteSettingsStoreTest, DeletedKeysStayDeletedAfterAReopen) {
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("Lifes"));
        store->SetInt("Lifes", 4);
        store->SetInt("Gems", 9);
        EXPECT_TRUE(store->HasKey("Lifes"));
        store->DeleteKey("Lifes");
        // Deleting a key that does not exist must leave the others alone; Gems still reads 9 after
        // the reopen.
        store->DeleteKey("never-written");
        EXPECT_FALSE(store->HasKey("Lifes"));
        EXPECT_EQ(store->GetInt("Lifes", -1), -1);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Lifes"));
    EXPECT_EQ(store->GetInt("Gems"), 9) << "the destructor flushes";
}

TEST_F(SqliteSettingsStoreTest, WritesAndDeletesRaiseTheChangeCountAndReadsDoNot) {
    auto store = Open();
    std::uint64_t seen = store->changeCount();
    // Each call compares with the count at the previous call and then moves the mark, so it covers
    // just the steps in between. It asks whether the count moved, not by how much.
    const auto changed = [&] {
        const bool moved = store->changeCount() != seen;
        seen = store->changeCount();
        return moved;
    };
    store->SetInt("Bomb", 2);
    EXPECT_TRUE(changed());
    store->SetFloat("RestLifeTimer", 1.5f);
    EXPECT_TRUE(changed());
    store->SetString("login", "a@b");
    EXPECT_TRUE(changed());
    store->DeleteKey("Bomb");
    EXPECT_TRUE(changed());
    EXPECT_FALSE(store->HasKey("Bomb"));
    EXPECT_EQ(store->GetString("login"), "a@b");
    store->Flush();
    EXPECT_FALSE(changed()) << "reads and a flush change nothing";
}

TEST_F(SqliteSettingsStoreTest, NaNIsRefusedAndTheOldValueKept) {
    auto store = Open();
    store->SetFloat("RestLifeTimer", 5.0f);
    // SQLite stores a bound NaN as NULL, which could not be read back as a float, so the write is
    // turned down and 5.0 stays.
    store->SetFloat("RestLifeTimer", std::nanf(""));
    EXPECT_EQ(store->GetFloat("RestLifeTimer"), 5.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"RestLifeTimer\""));
}

// A row edited by hand so that its value does not fit its type reads as absent, with a
// warning naming the key, and the store goes on working.
TEST_F(SqliteSettingsStoreTest, AHandEditedRowReadsAsAbsentWithAWarning) {
    // The temporary store is closed at the end of this statement, so its row is saved before the
    // raw connection edits it.
    Open()->SetInt("Gems", 3);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &raw), SQLITE_OK);
    // Gems keeps its type but now holds a text. Stripes is marked as an int but holds 9000000000,
    // beyond INT_MAX (2147483647); cut to 32 bits it would read as 410065408, a believable but
    // wrong number.
    ASSERT_EQ(sqlite3_exec(raw,
                           "UPDATE settings SET value = 'lots' WHERE key = 'Gems';"
                           "INSERT INTO settings VALUES ('Stripes', 'int', 9000000000);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    auto store = Open();
    EXPECT_EQ(store->GetInt("Gems", -1), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Gems\""));
    EXPECT_EQ(store->GetInt("Stripes", -1), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Stripes\""));
    // A bad row does not block its key: a normal write replaces it.
    store->SetInt("Gems", 4);
    EXPECT_EQ(store->GetInt("Gems"), 4);
}

}  // namespace
}  // namespace tessera
