/*
 * Checks that each run starts its log file afresh and keeps the previous one under a .1 name, and
 * that a log file that cannot be opened is reported to a fallback log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/MemoryLog.h"
#include "platform/services/LogFile.h"
#include "tests/services/TempFolder.h"

namespace tessera {
namespace {

TEST(LogFileTest, EachRunWritesItsLinesAfreshAndKeepsTheRunBefore) {
    testing::TempFolder folder;
    MemoryLog fallback;
    for (const char* run : {"first", "second", "third"}) {
        // Destroyed at the end of each pass, so a pass stands for one run. Only one older file is
        // checked: after the third pass it holds the second run.
        LogFile log(folder.path(), fallback);
        log.Write(LogLevel::Error, std::string(run) + " run");
    }
    EXPECT_EQ(testing::TempFolder::ReadFile(folder / "tessera.log"), "[error] third run\n");
    EXPECT_EQ(testing::TempFolder::ReadFile(folder / "tessera.log.1"), "[error] second run\n");
    EXPECT_TRUE(fallback.Entries().empty());
}

TEST(LogFileTest, AFolderThatCannotHoldItSaysSoOnceAndTheGameGoesOn) {
    testing::TempFolder folder;
    MemoryLog fallback;
    LogFile log(folder / "missing", fallback);
    log.Write(LogLevel::Info, "not kept");
    EXPECT_FALSE(log.open());
    // The count stays at one even after a Write, and must hold before front() is called.
    ASSERT_EQ(fallback.Entries().size(), 1u);
    EXPECT_NE(fallback.Entries().front().line.find("tessera.log"), std::string::npos);
}

}  // namespace
}  // namespace tessera
