/*
 * Checks the short reader that takes just the goal and the limit kind from a level text and leaves
 * a field empty when it cannot be read.
 */
#include <gtest/gtest.h>

#include "level/LevelFileMapIcon.h"

namespace tessera {
namespace {

TEST(LevelFileMapIcon, ReadsOnlyTheGoalAndTheLimitKind) {
    // BOMB MODE and COLOR LIMIT precede the lines that count, so matching a keyword anywhere in a
    // line would pick up 5 and 0 instead of 2 and 1.
    const LevelFileMapIcon icon =
        ReadMapIcon("BOMB MODE 5/2/3/6\nMODE 2\nSIZE 9/9\nCOLOR LIMIT 0\nLIMIT 1/60\nxx yy\n");
    EXPECT_EQ(icon.target, Target::INGREDIENT);
    EXPECT_EQ(icon.limitType, LIMIT::TIME);
}

TEST(LevelFileMapIcon, LeavesUnreadablePartsEmpty) {
    EXPECT_FALSE(ReadMapIcon("").target);
    const LevelFileMapIcon icon = ReadMapIcon("MODE x\nLIMIT /\nMODE 9\n");
    EXPECT_FALSE(icon.target);
    EXPECT_FALSE(icon.limitType);
}

}  // namespace
}  // namespace tessera
