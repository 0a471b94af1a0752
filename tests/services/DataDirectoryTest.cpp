/*
 * Checks which folder DataDirectory picks from its argument and the environment, and how it
 * creates that folder. The fixture saves and unsets three environment variables before each test
 * and restores them afterwards, so the tests neither depend on the user's settings nor change
 * them. Locate is tested with made-up paths, Ensure with real ones in a temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/DataDirectory.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

// Sets the variables that choose the data folder and puts the old values back afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    // The order matters: saved_ and the values array in the table test are matched to these names
    // by index.
    static constexpr const char* kVariables[] = {"TESSERA_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copies the text, since getenv's pointer may not outlive the unsetenv below. nullopt
            // marks a variable that was unset, so TearDown can tell it from an empty one.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

    testing::TempFolder folder;

private:
    std::vector<std::optional<std::string>> saved_;
};

// One row of the table: nullptr leaves a variable unset, while "" sets it to an empty text.
struct Choice {
    const char* description;
    const char* tesseraDataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST_F(DataDirectoryTest, TheFirstUsableSettingWins) {
    const Choice choices[] = {
        {"TESSERA_DATA_DIR first", "/t/data", "/x", "/h", "/t/data"},
        {"then XDG_DATA_HOME", nullptr, "/x", "/h", "/x/tessera"},
        {"an empty override is no override", "", "/x", "/h", "/x/tessera"},
        {"a relative XDG_DATA_HOME is ignored", nullptr, "x/data", "/h", "/h/.local/share/tessera"},
        {"an empty XDG_DATA_HOME is ignored", nullptr, "", "/h", "/h/.local/share/tessera"},
        {"then HOME", nullptr, nullptr, "/h", "/h/.local/share/tessera"},
    };
    for (const Choice& choice : choices) {
        const char* values[] = {choice.tesseraDataDir, choice.xdgDataHome, choice.home};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            // Sets or unsets every variable in each round, so nothing is left over from the row
            // before.
            values[i] ? setenv(kVariables[i], values[i], 1) : unsetenv(kVariables[i]);
        }
        EXPECT_EQ(DataDirectory::Locate(), std::filesystem::path(choice.expected)) << choice.description;
        EXPECT_EQ(DataDirectory::Locate("/arg"), std::filesystem::path("/arg"))
            << "the argument beats everything";
    }
}

TEST_F(DataDirectoryTest, EnsureCreatesTheMissingFoldersForTheUserAlone) {
    // Neither share nor tessera exists yet, so Ensure has to create two levels.
    setenv("XDG_DATA_HOME", (folder / "share").c_str(), 1);
    const auto created = DataDirectory::Ensure();
    EXPECT_EQ(created, folder / "share" / "tessera");
    for (const auto& made : {folder / "share", created}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        // The mask drops the file type bits. Both levels must be 0700, not only the last one.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_EQ(DataDirectory::Ensure(), created) << "an existing folder is fine";
}

TEST_F(DataDirectoryTest, EnsureRefusesAFileInThePlaceOfTheFolder) {
    testing::TempFolder::WriteFile(folder / "taken", "a file");
    EXPECT_THROW(DataDirectory::Ensure(folder / "taken"), std::filesystem::filesystem_error);
    // Here the file stands where a parent folder is needed, so the folder below it cannot be
    // created either.
    EXPECT_THROW(DataDirectory::Ensure(folder / "taken" / "below"), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace tessera
