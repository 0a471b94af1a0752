/*
 * Sends three lines through a TeeLog and checks that the stream gets them as text with a level
 * prefix and the memory log as entries, in the same order.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/MemoryLog.h"
#include "platform/services/StreamLog.h"
#include "platform/services/TeeLog.h"

namespace tessera {
namespace {

TEST(LogTest, ATeeHandsEachLineToAStreamAndAMemoryWithItsLevel) {
    std::ostringstream out;
    StreamLog stream(out);
    MemoryLog memory;
    TeeLog tee{&stream, &memory};
    // The trailing space is deliberate: both logs must keep the message untrimmed.
    tee.Write(LogLevel::Info, "Local Save ");
    tee.Write(LogLevel::Warning, "no level 99");
    tee.Write(LogLevel::Error, "store damaged");

    EXPECT_EQ(out.str(), "[info] Local Save \n[warning] no level 99\n[error] store damaged\n");
    const std::vector<MemoryLog::Entry> expected = {{LogLevel::Info, "Local Save "},
                                                    {LogLevel::Warning, "no level 99"},
                                                    {LogLevel::Error, "store damaged"}};
    EXPECT_EQ(memory.Entries(), expected);
    EXPECT_TRUE(memory.Contains(LogLevel::Warning, "level 99"));
    // Contains finds part of a message, but only at the given level.
    EXPECT_FALSE(memory.Contains(LogLevel::Error, "level 99"));
}

}  // namespace
}  // namespace tessera
