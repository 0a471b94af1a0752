/*
 * Checks the record's JSON text in both directions. Write gives one compact form, and Read gives
 * either a record or an error text, never a partly filled record. The local and the cloud copy
 * both use this form, so the exact texts here also fix what is stored.
 */
#include <gtest/gtest.h>

#include "account/UserJson.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

// The fatal check guards the dereference below it. Such a check returns from the enclosing
// function, which must therefore return void, and ends only this helper, not the test that called
// it.
void ExpectReads(const char* text, const User& expected) {
    const UserJson::ReadResult read = UserJson::Read(text);
    ASSERT_TRUE(read.user) << text << ": " << read.error;
    EXPECT_EQ(*read.user, expected) << text;
}

// Levels keep the order in which they were added: 10, 2, 1 is written just so, not sorted. An
// absent level map is written as null and an empty one as {}, and reading back must keep the two
// apart.
TEST(UserJsonTest, WritesTheRecordCompactInMemberAndLevelOrder) {
    struct Case {
        User user;
        const char* text;
    };
    const Case cases[] = {
        {Record(20, 5, {{"1", {0, 0}}}), R"({"gem":20,"life":5,"level":{"1":{"star":0,"score":0}}})"},
        {Record(0, 1, {{"10", {3, 70}}, {"2", {-1, 0}}, {"1", {2, 5}}}),
         R"({"gem":0,"life":1,"level":{"10":{"star":3,"score":70},"2":{"star":-1,"score":0},"1":{"star":2,"score":5}}})"},
        {Record(-4, 0, {}), R"({"gem":-4,"life":0,"level":{}})"},
        {User{7, 2, std::nullopt}, R"({"gem":7,"life":2,"level":null})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserJson::Write(c.user), c.text);
        ExpectReads(c.text, c.user);
    }
}

// Absent numbers read as 0, not as the 20 and 5 of a fresh record. An absent level member gives no
// map at all, while a level without star or score still exists with zeros.
TEST(UserJsonTest, AbsentMembersReadAsZeroAndUnknownOnesAreIgnored) {
    struct Case {
        const char* text;
        User expected;
    };
    const Case cases[] = {
        {"{}", User{0, 0, std::nullopt}},
        {R"({"life":3,"theme":"dark"})", User{0, 3, std::nullopt}},
        {R"( { "level" : { "3" : { } , "1" : { "score" : 9 } } } )",
         Record(0, 0, {{"3", {0, 0}}, {"1", {0, 9}}})},
    };
    for (const Case& c : cases) ExpectReads(c.text, c.expected);
}

TEST(UserJsonTest, ABadTextGivesAnErrorSayingWhatAndWhereAndNoRecord) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Nothing is converted to fit: 1.5 is not cut to 1, true is not 1, and null is allowed for
    // level but not for gem. The limits are those of a signed 32-bit integer, and -2147483649 lies
    // just one below the smallest. The cut text has 23 characters, so its error is at column 24,
    // where the next one was expected.
    const Case cases[] = {
        {R"({"gem":"20","life":5})", R"(user record: "gem" is not an integer)"},
        {R"({"gem":20,"life":1.5})", R"(user record: "life" is not an integer)"},
        {R"({"gem":null})", R"(user record: "gem" is not an integer)"},
        {R"({"gem":3000000000})", R"(user record: "gem" does not fit a 32-bit integer)"},
        {R"({"life":-2147483649})", R"(user record: "life" does not fit a 32-bit integer)"},
        {R"({"gem":1,"level":[1]})", R"(user record: "level" is not an object)"},
        {R"({"level":{"1":{"star":1},"4":3}})", R"(user record: "level"."4" is not an object)"},
        {R"({"level":{"4":{"star":true,"score":0}}})",
         R"(user record: "level"."4"."star" is not an integer)"},
        {"[20,5]", "user record: the text is not a JSON object"},
        {R"({"gem":20,"life":5,"lev)", "user record: parse error at line 1, column 24"},
        {"", "user record: parse error at line 1, column 1"},
        {R"({"gem":1e400,"life":5})", "user record: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        const UserJson::ReadResult read = UserJson::Read(c.text);
        EXPECT_FALSE(read.user) << c.text;
        // Compares only the beginning of the message, since a parse error may go on with the
        // parser's own wording.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.text << " gave: " << read.error;
    }
}

}  // namespace
}  // namespace tessera
