// Id and refresh tokens over HTTP: expiry, tampering, rotation, reuse, sign-out.
#include <gtest/gtest.h>

#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// Each test gets its own service and a signed-up ann. service_ must be declared before ann_, whose
// initialiser already sends a request to it.
class TokenLifecycleTest : public ::testing::Test {
protected:
    // A missing answer becomes -1, so a connection failure shows up as a wrong status instead of a
    // null dereference.
    int profileStatus(const std::string& idToken) {
        auto res = service_.client().Get("/v1/accounts/me", TestService::bearer(idToken));
        return res ? res->status : -1;
    }

    httplib::Result refresh(const std::string& refreshToken) {
        return service_.client().Post("/v1/sessions/refresh", json{{"refreshToken", refreshToken}}.dump(),
                                      "application/json");
    }

    static std::string code(const httplib::Result& res) { return json::parse(res->body)["error"]["code"]; }

    TestService service_;
    json ann_ = service_.createAccount("ann@example.com");
};

// The id token lives for 3600 seconds, end excluded: at 3599 it is valid with 1 second left, at
// 3600 it has expired. The refresh token outlives it and still yields a working pair.
TEST_F(TokenLifecycleTest, SignUpSignsInForAnHour) {
    EXPECT_EQ(ann_["expiresIn"], 3600);
    // 22 base64 characters carry 132 bits, the fewest that reach 128; the other 4 are the "tid_"
    // prefix.
    EXPECT_GE(ann_["idToken"].get<std::string>().size(), 22u + 4u) << "at least 128 random bits";
    EXPECT_EQ(profileStatus(ann_["idToken"]), 200);

    service_.clock().advance(3599);
    auto token = service_.client().Get("/v1/accounts/me/token", TestService::bearer(ann_["idToken"]));
    ASSERT_EQ(token->status, 200);
    // Asking for the token returns the same one with its remaining time; it does not extend it.
    EXPECT_EQ(json::parse(token->body), (json{{"idToken", ann_["idToken"]}, {"expiresIn", 1}}));

    service_.clock().advance(1);
    auto expired = service_.client().Get("/v1/accounts/me", TestService::bearer(ann_["idToken"]));
    EXPECT_EQ(expired->status, 401);
    EXPECT_EQ(code(expired), "token_expired");

    auto renewed = refresh(ann_["refreshToken"]);
    ASSERT_EQ(renewed->status, 200);
    EXPECT_EQ(profileStatus(json::parse(renewed->body)["idToken"]), 200);
}

TEST_F(TokenLifecycleTest, AnythingButTheExactTokenIsRefused) {
    std::string token = ann_["idToken"];
    std::string flipped = token;
    // The replacement depends on the current last character, so the token really changes even if
    // it already ends in A.
    flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
    // In order: altered, cut short, lengthened, the wrong kind of token, the bare prefix, and
    // nothing after "Bearer".
    for (const std::string& forged :
         {flipped, token.substr(0, token.size() - 1), token + "A", std::string(ann_["refreshToken"]),
          std::string("tid_"), std::string("")}) {
        EXPECT_EQ(profileStatus(forged), 401) << forged;
    }
    auto basic = service_.client().Get("/v1/accounts/me", {{"Authorization", "Basic " + token}});
    EXPECT_EQ(basic->status, 401);
    auto bare = service_.client().Get("/v1/accounts/me");
    EXPECT_EQ(bare->status, 401);
    EXPECT_EQ(code(bare), "missing_token");
}

// A refresh replaces both tokens, so the old id token stops working at once, well before its hour
// is up. Replaying the old refresh token then also takes down the pair that replaced it, since the
// server cannot tell which holder is the rightful one.
TEST_F(TokenLifecycleTest, RefreshRotatesAndAReusedRefreshTokenEndsTheSession) {
    auto first = refresh(ann_["refreshToken"]);
    ASSERT_EQ(first->status, 200);
    auto pair = json::parse(first->body);
    EXPECT_EQ(pair["accountId"], ann_["accountId"]);
    EXPECT_NE(pair["refreshToken"], ann_["refreshToken"]);
    EXPECT_EQ(profileStatus(ann_["idToken"]), 401) << "the old id token is replaced";
    EXPECT_EQ(profileStatus(pair["idToken"]), 200);

    service_.clock().advance(31);  // past the grace for a lost answer
    auto reused = refresh(ann_["refreshToken"]);
    EXPECT_EQ(reused->status, 401);
    EXPECT_EQ(code(reused), "refresh_token_reused");
    EXPECT_EQ(profileStatus(pair["idToken"]), 401) << "the whole family is revoked";
    // This token was never used, but it went with its family.
    EXPECT_EQ(refresh(pair["refreshToken"])->status, 401);
    EXPECT_EQ(refresh("trf_never-issued")->status, 401);
}

TEST_F(TokenLifecycleTest, RefreshTokensExpireAfterThirtyDays) {
    // 2,592,000 seconds: the token is refused at exactly thirty days, not just after.
    service_.clock().advance(30 * 24 * 3600);
    EXPECT_EQ(refresh(ann_["refreshToken"])->status, 401);
}

// Each sign-in starts a separate family, and signing out ends only the one its id token belongs
// to. Repeating it gives 401, not 204, because the token no longer authenticates anyone.
TEST_F(TokenLifecycleTest, SignOutRevokesBothTokensOfThatDeviceOnly) {
    auto otherDevice = json::parse(service_.signIn("ann@example.com", "correct horse")->body);
    auto out = service_.client().Delete("/v1/sessions/current", TestService::bearer(ann_["idToken"]));
    EXPECT_EQ(out->status, 204);
    EXPECT_EQ(profileStatus(ann_["idToken"]), 401);
    EXPECT_EQ(refresh(ann_["refreshToken"])->status, 401);
    EXPECT_EQ(profileStatus(otherDevice["idToken"]), 200);
    EXPECT_EQ(service_.client().Delete("/v1/sessions/current", TestService::bearer(ann_["idToken"]))->status,
              401);
}

}  // namespace
}  // namespace tessera::cloud::test
