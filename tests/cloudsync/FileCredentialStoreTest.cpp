/*
 * Checks how the sign-in token is kept on disk: saving, replacing and clearing it, and turning
 * down a file with the wrong permissions or content. Each store works in a temporary folder of its
 * own, and the file is also inspected or written directly, past the store. Errors come back as
 * text, with an empty string for success.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/FileCredentialStore.h"
#include "tests/server/TempDir.h"

namespace tessera {
namespace {

using cloud::test::TempDir;

// The temporary stream closes at the end of its statement, so the text is written before the mode
// changes. The chmod sets the exact mode, which creation alone would leave to the umask.
void WriteFile(const std::filesystem::path& path, const std::string& text, unsigned mode) {
    std::ofstream(path) << text;
    ::chmod(path.c_str(), mode);
}

TEST(FileCredentialStoreTest, KeepsTheTokenInAFileOnlyTheUserCanReadAndReplacesItWhole) {
    TempDir folder;
    FileCredentialStore store(folder.path());
    // With no file yet there is no token and also no error: not being signed in is a normal state.
    EXPECT_FALSE(store.Load().token);
    EXPECT_EQ(store.Load().error, "");

    ASSERT_EQ(store.Save("rt_first"), "");
    ASSERT_EQ(store.Save("rt_second-Token_1"), "");

    struct stat status {};
    ASSERT_EQ(::stat(store.path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(store.Load().token, "rt_second-Token_1");
    // No file with the .new suffix may stay beside the credential file after a save.
    EXPECT_FALSE(std::filesystem::exists(store.path().string() + ".new"));
    EXPECT_EQ(store.Clear(), "");
    EXPECT_FALSE(store.Load().token);
}

TEST(FileCredentialStoreTest, AFileThatCannotBeTrustedIsNotUsedAndIsLeftAsItIs) {
    struct Case {
        const char* text;
        unsigned mode;
        const char* fault;
    };
    // Every row has one fault. The first two hold a usable token under a mode that lets others
    // read it; the rest have mode 0600 and unusable text.
    const Case cases[] = {
        {"rt_token\n", 0644, "can be read by other users (mode 0644)"},
        {"rt_token\n", 0640, "can be read by other users (mode 0640)"},
        {"", 0600, "does not hold a sign-in token"},
        {"two words\n", 0600, "does not hold a sign-in token"},
        {"{\"refreshToken\":1}", 0600, "does not hold a sign-in token"},
    };
    for (const Case& c : cases) {
        TempDir folder;
        FileCredentialStore store(folder.path());
        WriteFile(store.path(), c.text, c.mode);

        const ICredentialStore::Stored stored = store.Load();

        EXPECT_FALSE(stored.token) << c.text;
        // The error has to name the file as well as the fault, so the user can find it.
        EXPECT_NE(stored.error.find("credential file " + store.path().string()), std::string::npos)
            << stored.error;
        EXPECT_NE(stored.error.find(c.fault), std::string::npos) << stored.error;
        // Load reports the file but does not delete it.
        EXPECT_TRUE(std::filesystem::exists(store.path())) << c.text;
    }
}

}  // namespace
}  // namespace tessera
