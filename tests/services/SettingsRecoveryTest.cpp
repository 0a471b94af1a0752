/*
 * Puts the settings store through a crash, damaged files, a folder that does not exist and a lock
 * held by another connection, and checks what survives. The fixture gives each test its own folder
 * and log; a test opens a store on settings.db there, lets it go and opens another to see what
 * reached the disk. A damaged file is moved to a settings.db.corrupt- name and replaced by a fresh
 * one, whereas a locked file or a missing folder gives a store that is not persistent.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/MemoryLog.h"
#include "platform/services/SqliteSettingsStore.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

// A sound store file with enough rows to span many pages.
void WriteManyKeys(const std::filesystem::path& file) {
    // A log of its own keeps whatever is said while the file is prepared out of the fixture's log,
    // which the tests examine.
    MemoryLog log;
    SqliteSettingsStore store(log, file);
    // 500 values of 200 bytes make at least 100,000 bytes, so halving the file or overwriting 8
    // KiB near its start destroys stored data. The store's destructor saves them when the function
    // returns.
    for (int i = 0; i < 500; ++i) {
        store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
}

class SettingsRecoveryTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder / "settings.db"; }

    std::unique_ptr<SqliteSettingsStore> Open() { return std::make_unique<SqliteSettingsStore>(log, file()); }

    // Every file in the folder whose name starts with "settings.db.corrupt-".
    std::vector<std::filesystem::path> CorruptCopies() const {
        // A journal moved along with its file also has a name that starts this way, so one
        // recovery can yield two entries here.
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().native().starts_with("settings.db.corrupt-")) {
                copies.push_back(entry.path());
            }
        }
        return copies;
    }

    testing::TempFolder folder;
    MemoryLog log;
};

// A child process writes, flushes, writes far more than the page cache holds (so SQLite
// has already changed the file itself) and dies without flushing or closing.
TEST_F(SettingsRecoveryTest, ACrashLosesOnlyTheWritesSinceTheLastFlush) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // After fork the child has its own copy of memory, so entries it logged would never be
        // seen in the parent's log. The exit status carries the result back instead.
        MemoryLog childLog;
        auto* store = new SqliteSettingsStore(childLog, file());  // never destroyed: the crash
        store->SetInt("Gems", 1);
        // This is the state the parent must find again. What follows, starting with Gems set to 2,
        // is never flushed.
        store->Flush();
        store->SetInt("Gems", 2);
        // 4000 values of 4000 bytes are about 16 MB. Pages of the unfinished transaction spill
        // into the file, and only the journal can undo them.
        for (int i = 0; i < 4000; ++i) {
            store->SetString("bulk" + std::to_string(i), std::string(4000, 'x'));
        }
        // _exit runs no destructors and no exit handlers, so the store cannot flush and the child
        // does not go on to run the remaining tests.
        _exit(childLog.Entries().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(folder / "settings.db-journal"))
        << "the crash should have left a hot journal for the reopen to roll back";

    // Opening the file rolls the journal back: Gems is 1 again and the bulk keys are gone. That is
    // ordinary recovery, not damage, so nothing is logged and no copy is made.
    auto store = Open();
    EXPECT_EQ(store->GetInt("Gems"), 1);
    EXPECT_FALSE(store->HasKey("bulk0"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(CorruptCopies().empty());
}

// One way to spoil the file: damage leaves a spoiled file at the given path, and name becomes part
// of the test's name. The functions are lambdas without captures, which convert to plain function
// pointers.
struct DamagedFile {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

class DamagedFileTest : public SettingsRecoveryTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsLoggedMovedAsideAndReplacedByAFreshStore) {
    GetParam().damage(file());
    // Read before the store is opened, because opening moves the file away. The bytes are compared
    // with the copy later.
    const std::string damagedBytes = testing::TempFolder::ReadFile(file());
    {
        auto store = Open();
        EXPECT_TRUE(store->persistent());
        EXPECT_FALSE(store->HasKey("key0"));
        store->SetInt("OpenLevel", 3);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, file().native())) << "the error names the file";

    const auto copies = CorruptCopies();
    // Must hold before copies[0] is used. It also shows that no second file was moved along.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(testing::TempFolder::ReadFile(copies[0]), damagedBytes);
    EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].native())) << "the error tells where the file went";

    // A new log, since the fixture's already holds the errors of the first opening and this one
    // must be silent.
    MemoryLog reopenLog;
    SqliteSettingsStore reopened(reopenLog, file());
    EXPECT_EQ(reopened.GetInt("OpenLevel"), 3);
    // The notice holds the bare file name of the copy, not its full path.
    EXPECT_EQ(reopened.GetString(ISettingsStore::kSaveNoticeKey), copies[0].filename().native())
        << "the game is left word of the copy, to tell the player";
    EXPECT_TRUE(reopenLog.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedFileTest,
    ::testing::Values(DamagedFile{"Garbage",
                                  [](const std::filesystem::path& file) {
                                      // The fixed seed gives the same garbage on each run, so a
                                      // failure can be repeated.
                                      std::mt19937 random(7);
                                      std::string bytes(8192, '\0');
                                      for (char& byte : bytes) {
                                          byte = static_cast<char>(random());
                                      }
                                      testing::TempFolder::WriteFile(file, bytes);
                                  }},
                      DamagedFile{"Truncated",
                                  [](const std::filesystem::path& file) {
                                      WriteManyKeys(file);
                                      std::filesystem::resize_file(file,
                                                                   std::filesystem::file_size(file) / 2);
                                  }},
                      DamagedFile{"DamagedPages",
                                  [](const std::filesystem::path& file) {
                                      WriteManyKeys(file);
                                      std::string bytes = testing::TempFolder::ReadFile(file);
                                      // Overwrites bytes 4104 to 12287. The database header at the
                                      // start of the file stays whole, so the file still looks
                                      // like a SQLite database and the damage lies further in.
                                      std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 3 * 4096, '\x5a');
                                      testing::TempFolder::WriteFile(file, bytes);
                                  }},
                      DamagedFile{"ForeignDatabase",
                                  [](const std::filesystem::path& file) {
                                      sqlite3* raw = nullptr;
                                      sqlite3_open(file.c_str(), &raw);
                                      // A sound database as far as SQLite is concerned, but its
                                      // settings table has other columns than the store uses, so
                                      // it has to be treated like a damaged one.
                                      sqlite3_exec(raw, "CREATE TABLE settings (name TEXT, setting BLOB)",
                                                   nullptr, nullptr, nullptr);
                                      sqlite3_close(raw);
                                  }}),
    [](const ::testing::TestParamInfo<DamagedFile>& test) { return std::string(test.param.name); });

// A store that SQLite cannot even open leaves its journal untouched; the journal belongs
// with the moved copy, not beside the fresh file.
TEST_F(SettingsRecoveryTest, AnUnopenableFileMovesAsideWithItsJournal) {
    // A directory in the file's place is something SQLite cannot open as a database.
    std::filesystem::create_directory(file());
    testing::TempFolder::WriteFile(folder / "settings.db-journal", "the journal of the old file");
    // The temporary store dies at the end of this statement, so the value is saved before the
    // checks below.
    Open()->SetInt("Gems", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file().native()));

    const auto copies = CorruptCopies();
    // The copies include the moved journal as well, so the directory is picked out by its kind and
    // not by its position.
    const auto moved = std::find_if(copies.begin(), copies.end(), [](const std::filesystem::path& copy) {
        return std::filesystem::is_directory(copy);
    });
    ASSERT_NE(moved, copies.end());
    // The journal's name must stay the name of its database plus "-journal", as that is where
    // SQLite looks for it.
    EXPECT_EQ(testing::TempFolder::ReadFile(moved->native() + "-journal"), "the journal of the old file");
    EXPECT_EQ(Open()->GetInt("Gems"), 1);
}

TEST_F(SettingsRecoveryTest, AFolderThatCannotHoldTheFileLeavesAStoreInMemory) {
    const auto nowhere = folder / "missing" / "settings.db";
    SqliteSettingsStore store(log, nowhere);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, nowhere.native()));
    // Without a file the store still keeps values for as long as it lives, and the flush below
    // must not create the missing folder.
    store.SetInt("Gems", 5);
    EXPECT_EQ(store.GetInt("Gems"), 5);
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// Another copy of the game in the middle of a write is no damage: its file must be left
// alone. (The store waits out its busy timeout before giving up.)
TEST_F(SettingsRecoveryTest, AFileLockedByAnotherProgramIsLeftAlone) {
    Open()->SetInt("Gems", 8);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // Takes the lock at once, without waiting for the first write, so the store opened next is
    // sure to meet it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqliteSettingsStore store(log, file());
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "in use by another program"));
    }
    // The lock has to go before the last Open, which would otherwise be refused the file too and
    // could not read the 8.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(CorruptCopies().empty());
    EXPECT_EQ(Open()->GetInt("Gems"), 8);
}

}  // namespace
}  // namespace tessera
