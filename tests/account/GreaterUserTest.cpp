/*
 * Checks how GreaterUser merges two user records, using a table of inputs and expected results.
 * Each case also compares both inputs with their originals afterwards, to show that the merge left
 * them unchanged.
 */
#include <gtest/gtest.h>

#include "account/LoginHandler.h"
#include "account/UserJson.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

TEST(GreaterUserTest, TakesTheGreaterOfEachFieldOverLevelsOneToN) {
    struct Case {
        const char* name;
        User a;
        User b;
        User expected;
    };
    // In the first case level 1 takes its stars from one side and its score from the other. In the
    // second, three keys mean levels 1 to 3, so 3 is filled with zeros and 5 is dropped. In the
    // third, "x" and "1" make two levels, and the values under "x" are lost.
    const Case cases[] = {
        {"local meets a cloud copy", Record(10, 5, {{"1", {3, 500}}, {"2", {1, 800}}}),
         Record(30, 2, {{"1", {2, 700}}}), Record(30, 5, {{"1", {3, 700}}, {"2", {1, 800}}})},
        {"a gap is filled and keys past the count are dropped",
         Record(1, 1, {{"1", {1, 1}}, {"2", {2, 2}}, {"5", {3, 3}}}), Record(0, 0, {}),
         Record(1, 1, {{"1", {1, 1}}, {"2", {2, 2}}, {"3", {0, 0}}})},
        {"a key that is not a number only counts", Record(0, 0, {{"x", {3, 9}}, {"1", {1, 1}}}),
         User{0, 0, std::nullopt}, Record(0, 0, {{"1", {1, 1}}, {"2", {0, 0}}})},
        {"the result is renumbered in level order", Record(0, 0, {{"2", {2, 0}}, {"1", {1, 0}}}),
         Record(0, 0, {}), Record(0, 0, {{"1", {1, 0}}, {"2", {2, 0}}})},
        {"no levels on either side", User{3, 4, std::nullopt}, Record(2, 9, {}), Record(3, 9, {})},
    };
    for (const Case& c : cases) {
        const User a = c.a;
        const User b = c.b;
        const User merged = LoginHandler::GreaterUser(a, b);
        // Comparing the written text makes the order of the levels count, which the renumbering
        // case relies on.
        EXPECT_EQ(UserJson::Write(merged), UserJson::Write(c.expected)) << c.name;
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}

}  // namespace
}  // namespace tessera
