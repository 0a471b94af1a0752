/*
 * Checks how a named text is found on disk: the prefix of the name picks a folder, and the rest is
 * the path of a file in it, tried as written and then with .txt added. The fixture lays out a
 * small tree in a temporary folder, and the tests load from it through a DirectoryResources. The
 * shared log tells the quiet outcomes from the others: a missing name leaves no entry, while a
 * refused path leaves one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/MemoryLog.h"
#include "platform/services/DirectoryResources.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

class DirectoryResourcesTest : public ::testing::Test {
protected:
    DirectoryResourcesTest() {
        std::filesystem::create_directories(folder / "levels" / "sub");
        std::filesystem::create_directories(folder / "levels" / "folder");
        testing::TempFolder::WriteFile(folder / "levels" / "12", "level twelve");
        testing::TempFolder::WriteFile(folder / "levels" / "13.txt", "level thirteen");
        // Both 14 and 14.txt exist, so loading Levels/14 shows that the bare name wins over the
        // one with the extension.
        testing::TempFolder::WriteFile(folder / "levels" / "14", "plain fourteen");
        testing::TempFolder::WriteFile(folder / "levels" / "14.txt", "fourteen with extension");
        testing::TempFolder::WriteFile(folder / "levels" / "15", "");
        testing::TempFolder::WriteFile(folder / "levels" / "sub" / "1", "nested");
        // Lies beside levels and not in it, so a load that returns this text has left the mapped
        // folder.
        testing::TempFolder::WriteFile(folder / "secret", "outside the folder");
    }

    testing::TempFolder folder;
    MemoryLog log;
    // Declared last because its initializer uses folder and log, and members are built in the
    // order of their declaration.
    DirectoryResources resources{{{"Levels/", folder / "levels"}}, log};
};

TEST_F(DirectoryResourcesTest, ReadsByNameThenWithTxt) {
    EXPECT_EQ(resources.LoadText("Levels/12"), "level twelve");
    EXPECT_EQ(resources.LoadText("Levels/13"), "level thirteen");
    EXPECT_EQ(resources.LoadText("Levels/14"), "plain fourteen");
    EXPECT_EQ(resources.LoadText("Levels/15"), "") << "an empty file is still a text";
    EXPECT_EQ(resources.LoadText("Levels/sub/1"), "nested");
    EXPECT_EQ(resources.LoadText("Levels/99"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Levels/folder"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Prefabs/Rate"), std::nullopt) << "no folder for this prefix";
    EXPECT_TRUE(log.Entries().empty());
}

// A sparse file of 4 GiB: reading it whole would take that much memory.
TEST_F(DirectoryResourcesTest, AFileOverTheCapIsMeasuredNotRead) {
    const std::filesystem::path huge = folder / "levels" / "16";
    testing::TempFolder::WriteFile(huge, "");
    std::filesystem::resize_file(huge, std::uintmax_t{4} << 30);
    const BoundedText refused = resources.LoadTextUpTo("Levels/16", 1 << 20);
    EXPECT_TRUE(refused.tooLarge);
    EXPECT_EQ(refused.text, std::nullopt);

    // "level twelve" is 12 bytes long, so the cap is inclusive: 12 lets it through and 11 does
    // not.
    const BoundedText fits = resources.LoadTextUpTo("Levels/12", 12);
    EXPECT_FALSE(fits.tooLarge);
    EXPECT_EQ(fits.text, "level twelve");
    EXPECT_TRUE(resources.LoadTextUpTo("Levels/12", 11).tooLarge);
    // A missing file is not reported as too large, so the flag tells the two failures apart.
    EXPECT_FALSE(resources.LoadTextUpTo("Levels/99", 11).tooLarge);
}

TEST_F(DirectoryResourcesTest, RefusesPathsThatLeaveTheFolder) {
    // The explicit length of 14 keeps the NUL and the .txt after it in the last string. The entry
    // built from folder / "secret" leaves an absolute path after the prefix, and joining a folder
    // with an absolute path would drop the folder.
    const std::string refused[] = {
        "Levels/../secret",
        "Levels/sub/../../secret",
        "Levels/..",
        "Levels/./12",
        "Levels//etc/passwd",
        "Levels/" + (folder / "secret").native(),
        "Levels/",
        std::string("Levels/12\0.txt", 14),
    };
    for (const std::string& path : refused) {
        EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
    }
    EXPECT_EQ(log.Entries().size(), std::size(refused)) << "each refusal is logged";
}

TEST_F(DirectoryResourcesTest, TheLongestPrefixChoosesTheFolder) {
    testing::TempFolder::WriteFile(folder / "12", "from the extra folder");
    // Levels/Extra/12 matches both prefixes. The longer one is listed second, so taking the first
    // match would look in levels and find nothing.
    DirectoryResources nested({{"Levels/", folder / "levels"}, {"Levels/Extra/", folder.path()}}, log);
    EXPECT_EQ(nested.LoadText("Levels/Extra/12"), "from the extra folder");
    EXPECT_EQ(nested.LoadText("Levels/12"), "level twelve");
}

}  // namespace
}  // namespace tessera
