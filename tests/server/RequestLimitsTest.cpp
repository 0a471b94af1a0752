// Oversized and malformed bodies are refused with an answer naming the fault, and lose nothing.
#include <gtest/gtest.h>

#include "tests/server/RawConnection.h"
#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// Throws if the body is not JSON or the code is not a string, so a malformed error answer fails
// the test that asked.
std::string code(const httplib::Result& res) { return json::parse(res->body)["error"]["code"]; }

// Sends only `head` and reads until the server closes: what it answers before any body.
std::string answerToHeadersAlone(int port, const std::string& head) {
    RawConnection connection(port);
    return connection.send(head) ? connection.readUntilClosed() : "";
}

class RequestLimitsTest : public ::testing::Test {
protected:
    // Gives each test a stored record at revision 1. A failed assertion here keeps the test body
    // from running.
    void SetUp() override { ASSERT_EQ(service_.putRecord(ann_, kRecord)->status, 200); }

    // Checks the revision as well as the text: a refused request that still wrote something would
    // move the ETag on from "1", even if the body looked the same.
    void expectRecordUnchanged() {
        auto stored = service_.client().Get(TestService::recordPath(ann_["accountId"]),
                                            TestService::bearer(ann_["idToken"]));
        EXPECT_EQ(stored->body, kRecord);
        EXPECT_EQ(stored->get_header_value("ETag"), "\"1\"");
    }

    static constexpr const char* kRecord = R"({"gem":20,"life":5,"level":{"1":{"star":0,"score":0}}})";
    // Must stay ahead of `ann_`, whose initialiser calls it; members are initialised in the order
    // they are declared.
    TestService service_;
    json ann_ = service_.createAccount("ann@example.com");
};

TEST_F(RequestLimitsTest, BodiesAboveTheCapGet413) {
    // The JSON around the padding adds 10 bytes, so this body is 65546 bytes long, just over 64
    // KiB.
    std::string big = R"({"pad":")" + std::string(64 * 1024, 'x') + R"("})";
    auto put = service_.putRecord(ann_, big);
    EXPECT_EQ(put->status, 413);
    EXPECT_EQ(code(put), "payload_too_large");
    // The cap holds for sign-in as well, a route that needs no token.
    EXPECT_EQ(service_.client().Post("/v1/sessions", big, "application/json")->status, 413);
    expectRecordUnchanged();

    // At 61450 bytes this one is accepted, which shows the refusal above was about size and not
    // about the shape of the body.
    std::string fits = R"({"pad":")" + std::string(60 * 1024, 'x') + R"("})";
    EXPECT_EQ(service_.putRecord(ann_, fits)->status, 200);
}

TEST_F(RequestLimitsTest, OversizedOrUnannouncedBodiesAreRefusedBeforeTheyAreSent) {
    std::string put = "PUT " + TestService::recordPath(ann_["accountId"]) +
                      " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                      ann_["idToken"].get<std::string>() + "\r\nContent-Type: application/json\r\n";
    // No body byte is ever sent, so a service that waited for the announced 100,000,000 bytes
    // would give no 413 here.
    auto tooLarge = answerToHeadersAlone(service_.port(), put + "Content-Length: 100000000\r\n\r\n");
    EXPECT_EQ(tooLarge.rfind("HTTP/1.1 413", 0), 0u) << tooLarge;
    EXPECT_NE(tooLarge.find("payload_too_large"), std::string::npos);
    // A chunked body announces no length that could be checked up front, and the expected answer
    // is 411, Length Required.
    auto chunked = answerToHeadersAlone(service_.port(), put + "Transfer-Encoding: chunked\r\n\r\n");
    EXPECT_EQ(chunked.rfind("HTTP/1.1 411", 0), 0u) << chunked;
    expectRecordUnchanged();
}

TEST_F(RequestLimitsTest, ABodyIsWhatItsHeadersSayOrItIsRefused) {
    struct Case {
        std::string headers;
        std::string status;
        std::string code;
    };
    // Nine bytes long. Several cases below therefore name the true length and are refused only for
    // the way it is written: repeated, as a list, or with a plus sign.
    const std::string body = R"({"gem":1})";
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const std::vector<Case> cases = {
        {length + "Content-Encoding: gzip\r\n", "415", "unsupported_encoding"},
        {length + "Content-Encoding: deflate\r\n", "415", "unsupported_encoding"},
        {length + length, "400", "invalid_content_length"},
        {"Content-Length: 9, 9\r\n", "400", "invalid_content_length"},
        {"Content-Length: +9\r\n", "400", "invalid_content_length"},
        {"Content-Length: 9 \r\nContent-Length: 10\r\n", "400", "invalid_content_length"},
    };
    const std::string record = "PUT " + TestService::recordPath(ann_["accountId"]) +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                               ann_["idToken"].get<std::string>() + "\r\nContent-Type: application/json\r\n";
    const std::string signIn = "POST /v1/sessions HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Every case runs against a record write with a token and a sign-in without one, and both must
    // give the same answer, so the rule cannot depend on the route. Here the body follows the
    // headers in the same send.
    for (const auto& c : cases)
        for (const auto& head : {record, signIn}) {
            auto answer = answerToHeadersAlone(service_.port(), head + c.headers + "\r\n" + body);
            EXPECT_EQ(answer.rfind("HTTP/1.1 " + c.status, 0), 0u) << c.headers << answer;
            EXPECT_NE(answer.find(c.code), std::string::npos) << c.headers << answer;
        }
    expectRecordUnchanged();
}

TEST_F(RequestLimitsTest, BadTextAndNumbersAre400WithNoExceptionText) {
    struct Case {
        std::string body;
        std::string code;
    };
    // The first five break UTF-8 or Unicode rules. The last two are well-formed JSON, but 1e400 is
    // beyond a double's range of about 1.8e308, so they get a code of their own.
    const std::vector<Case> cases = {
        {"{\"a\":\"\xff\"}", "malformed_json"},
        {"{\"a\":\"\xc0\xaf\"}", "malformed_json"},          // an overlong '/'
        {"{\"a\":\"\xed\xa0\x80\"}", "malformed_json"},      // a surrogate in UTF-8
        {"{\"a\":\"\\ud800\"}", "malformed_json"},           // a lone surrogate escape
        {"{\"\xf8\x88\x80\x80\x80\":1}", "malformed_json"},  // five bytes in a key
        {R"({"a":1e400})", "number_out_of_range"},
        {R"({"a":[-1e400]})", "number_out_of_range"},
    };
    for (const auto& c : cases) {
        for (const auto& res : {service_.putRecord(ann_, c.body),
                                service_.client().Post("/v1/sessions", c.body, "application/json")}) {
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 400) << c.body;
            // code() throws when the answer is not the expected JSON; the wrapper turns that into
            // a readable failure.
            ASSERT_NO_THROW(EXPECT_EQ(code(res), c.code) << c.body);
            // nlohmann's exception messages contain "json.exception", so finding it would mean the
            // library's text was passed on to the client.
            EXPECT_EQ(res->body.find("json.exception"), std::string::npos) << res->body;
            // The headers are searched too, since exception text could leave the service there as
            // well as in the body.
            for (const auto& [name, value] : res->headers)
                EXPECT_EQ(value.find("exception"), std::string::npos) << name << ": " << value;
        }
    }
    expectRecordUnchanged();
}

TEST_F(RequestLimitsTest, RecordBodiesThatAreNotAJsonObjectGet400NamingTheFault) {
    struct Case {
        std::string body;
        std::string code;
        std::string mention;
    };
    // The first body is 10 bytes long and breaks off after its comma, so the fault is reported at
    // byte 11, just past the end. The 33 brackets are one level over the limit of 32. The 40
    // braces are not valid JSON either, yet too_deep is expected, so depth has to be noticed
    // before the syntax error.
    const std::vector<Case> cases = {
        {R"({"gem":20,)", "malformed_json", "byte 11"},
        {"", "malformed_json", "byte"},
        {R"({"gem":20} trailing)", "malformed_json", "byte"},
        {R"({"gem":1e400})", "number_out_of_range", "number"},
        {std::string(33, '[') + std::string(33, ']'), "too_deep", "32"},
        {R"({"a":)" + std::string(40, '{') + std::string(40, '}') + "}", "too_deep", "byte"},
        {R"([1,2,3])", "not_an_object", "array"},
        {R"("text")", "not_an_object", "string"},
        {"null", "not_an_object", "null"},
    };
    for (const auto& c : cases) {
        auto res = service_.putRecord(ann_, c.body);
        ASSERT_EQ(res->status, 400) << c.body;
        EXPECT_EQ(code(res), c.code) << c.body;
        EXPECT_NE(json::parse(res->body)["error"]["message"].get<std::string>().find(c.mention),
                  std::string::npos)
            << res->body;
    }
    expectRecordUnchanged();
    // Thirty-one arrays inside one object make exactly 32 levels, the deepest nesting that is
    // accepted.
    std::string deepButAllowed = std::string(31, '[') + std::string(31, ']');
    EXPECT_EQ(service_.putRecord(ann_, R"({"a":)" + deepButAllowed + "}")->status, 200);
}

TEST_F(RequestLimitsTest, AccountRequestsAreValidatedFieldByField) {
    struct Case {
        json body;
        std::string code;
    };
    // nlohmann turns a braced list of pairs that start with a string into an object, so these
    // bodies are objects, except the explicit empty array at the end.
    const std::vector<Case> cases = {
        {{{"email", "bob@example.com"}}, "missing_field"},
        {{{"email", 7}, {"password", "long enough"}}, "invalid_field"},
        {{{"email", "not-an-address"}, {"password", "long enough"}}, "invalid_email"},
        {{{"email", "bob@example.com"}, {"password", "7 bytes"}}, "invalid_password"},
        {{{"email", "bob@example.com"}, {"password", std::string(1025, 'p')}}, "invalid_password"},
        {{{"email", "bob@example.com"}, {"password", "long enough"}, {"displayName", std::string(257, 'n')}},
         "invalid_display_name"},
        {json::array(), "not_an_object"},
    };
    for (const auto& c : cases) {
        auto res = service_.client().Post("/v1/accounts", c.body.dump(), "application/json");
        // Only the first 80 characters are printed, because some of these bodies hold more than a
        // thousand.
        ASSERT_EQ(res->status, 400) << c.body.dump().substr(0, 80);
        EXPECT_EQ(code(res), c.code) << c.body.dump().substr(0, 80);
    }
    // Eight bytes is the shortest password accepted and 1024 the longest; the cases above miss
    // each limit by one. Signing bob up also shows that no refused request had already created his
    // account.
    EXPECT_NO_THROW(service_.createAccount("bob@example.com", "8 bytes!"));
    EXPECT_NO_THROW(service_.createAccount("cy@example.com", std::string(1024, 'p')));
    // Valid in every field, so only the address can be at fault: the fixture has already signed
    // ann up.
    auto taken = service_.client().Post(
        "/v1/accounts", json{{"email", "ann@example.com"}, {"password", "long enough"}}.dump(),
        "application/json");
    EXPECT_EQ(taken->status, 409);
    EXPECT_EQ(code(taken), "email_exists");
}

}  // namespace
}  // namespace tessera::cloud::test
