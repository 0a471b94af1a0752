// A record is reachable by its own account only, however the path is spelled.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// Encodes each byte, even letters that need no encoding: "a" becomes "%61". A decoded path is then
// equal to the plain one, though its text differs.
std::string percentEncoded(const std::string& text) {
    std::string out;
    // Taken as unsigned, a byte above 127 still prints as two digits; a negative value would be
    // widened and no longer fit the buffer of "%", two digits and the end mark.
    for (unsigned char c : text) {
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", c);
        out += code;
    }
    return out;
}

std::string upper(std::string text) {
    // toupper is defined for values of unsigned char, so a plain char that may be negative is cast
    // first.
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(AccessMatrixTest, AnotherAccountsRecordIsRefusedUnderEverySpelling) {
    TestService service;
    auto ann = service.createAccount("ann@example.com");
    auto bob = service.createAccount("bob@example.com");
    // The gem count doubles as a marker: finding 777 in a reply to Ann would show that Bob's data
    // leaked.
    const std::string secret = R"({"gem":777,"life":5,"level":{"1":{"star":3,"score":123456}}})";
    ASSERT_EQ(service.putRecord(bob, secret)->status, 200);

    const std::string a = ann["accountId"], b = bob["accountId"];
    const std::string users = "/v1/db/users/";
    // Variants of Bob's path: changed case, added slashes or query, encoded characters, steps
    // through the parent directory, and paths that begin with Ann's own id and end with Bob's.
    const std::vector<std::string> spellings = {
        users + b,
        users + upper(b),
        users + b + "/",
        users + b + "?id=" + a,
        users + percentEncoded(b),
        users + a + "/../" + b,
        users + a + "%2F..%2F" + b,
        users + "%2e%2e/users/" + b,
        users + "./" + b,
        users + b + "%00",
        users + "%20" + b,
        "/v1/db/users//" + b,
        "/v1/db//users/" + b,
        "/v1/db/Users/" + b,
        "/v1/db/users/" + a + "/" + b,
        "/v1/db/users/" + a + "%00" + b,
    };

    auto client = service.client();
    // The client must send the paths exactly as written; with its own encoding on, a "%" could be
    // encoded again and the server would see another spelling.
    client.set_url_encode(false);
    auto annAuth = TestService::bearer(ann["idToken"]);
    for (const auto& path : spellings) {
        auto got = client.Get(path, annAuth);
        ASSERT_TRUE(got) << path;
        // Both answers are fine: 403 if the path is understood as another's record, 404 if it
        // leads nowhere. A 200 with an empty body would still fail.
        EXPECT_TRUE(got->status == 403 || got->status == 404) << path << " -> " << got->status;
        EXPECT_EQ(got->body.find("777"), std::string::npos) << path;

        // Writing is tried under the same spelling, since a path refused for reading could still
        // be accepted for writing.
        auto put = client.Put(path, annAuth, R"({"gem":0})", "application/json");
        ASSERT_TRUE(put) << path;
        EXPECT_TRUE(put->status == 403 || put->status == 404) << path << " -> " << put->status;
    }

    // Bob reads his own record under the plain path: the text must be exactly what he stored
    // before the loop.
    auto after = service.client().Get(users + b, TestService::bearer(bob["idToken"]));
    ASSERT_EQ(after->status, 200);
    EXPECT_EQ(after->body, secret);
    EXPECT_EQ(after->get_header_value("ETag"), "\"1\"") << "no write reached Bob's record";
    // Ann never stored a record, so finding one here would mean that a mixed path had been taken
    // for hers.
    EXPECT_EQ(service.client().Get(users + a, annAuth)->status, 404) << "nor landed in Ann's";
}

TEST(AccessMatrixTest, WithoutAValidTokenNoRecordIsReachable) {
    TestService service;
    auto ann = service.createAccount("ann@example.com");
    // The record has to exist, so that a 401 below is about the token and not about a missing
    // record.
    ASSERT_EQ(service.putRecord(ann, "{}")->status, 200);
    auto path = TestService::recordPath(ann["accountId"]);
    EXPECT_EQ(service.client().Get(path)->status, 401);
    EXPECT_EQ(service.client().Put(path, "{}", "application/json")->status, 401);
    // A token the service never issued is treated like no token at all.
    EXPECT_EQ(service.client().Get(path, TestService::bearer("tid_forged"))->status, 401);
}

}  // namespace
}  // namespace tessera::cloud::test
