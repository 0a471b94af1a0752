// Profile reads and updates, e-mail normalisation, and the providers lookup that tells
// nothing to strangers.
#include <gtest/gtest.h>

#include "server/SqliteDatabase.h"
#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// Each test gets its own running service and one registered account. State is checked by reading
// it back over HTTP, so the tests see what a later request would see, not just what a write
// replied.
class AccountProfileTest : public ::testing::Test {
protected:
    json me(const json& account) {
        return json::parse(
            service_.client().Get("/v1/accounts/me", TestService::bearer(account["idToken"]))->body);
    }
    // The 200 check applies to every lookup made here: a caller who may not know gets an empty
    // list, not an error. The address goes into the query unescaped, so pass only characters that
    // can stand there as they are.
    json providers(const std::string& email, const httplib::Headers& headers = {}) {
        auto res = service_.client().Get("/v1/providers?email=" + email, headers);
        EXPECT_EQ(res->status, 200);
        return json::parse(res->body)["providers"];
    }

    // Must stay declared before ann_, whose initialiser already sends a request to it.
    TestService service_;
    json ann_ = service_.createAccount("  Ann@Example.COM ");
};

TEST_F(AccountProfileTest, ProfileHasTheShapeTheGameReads) {
    std::string id = ann_["accountId"];
    EXPECT_EQ(id.size(), 36u);
    // In the 8-4-4-4-12 layout the version digit follows two groups and two hyphens: 8 + 1 + 4 + 1
    // = 14.
    EXPECT_EQ(id[14], '4') << "random (version 4) id, not a counter";
    // Comparing the whole object makes an extra field fail as well as a missing one.
    EXPECT_EQ(me(ann_), (json{{"accountId", id},
                              {"email", "Ann@example.com"},
                              {"displayName", ""},
                              {"photoUrl", ""},
                              {"emailVerified", false},
                              {"anonymous", false},
                              {"providers",
                               {{{"providerId", "password"},
                                 {"email", "Ann@example.com"},
                                 {"displayName", ""},
                                 {"photoUrl", ""},
                                 {"uid", "Ann@example.com"}}}}}));
    // Sign-in has to normalise as sign-up does, or this third spelling would not find the account.
    EXPECT_EQ(service_.signIn("Ann@EXAMPLE.com ", "correct horse")->status, 200);
    EXPECT_NE(service_.createAccount("bob@example.com")["accountId"], id);
}

TEST_F(AccountProfileTest, OneAccountPerAddressWhateverItsCase) {
    for (const char* spelling : {"ann@example.com", "ANN@EXAMPLE.COM", " aNn@example.com"}) {
        auto taken = service_.client().Post("/v1/accounts",
                                            json{{"email", spelling}, {"password", "long enough"}}.dump(),
                                            "application/json");
        EXPECT_EQ(taken->status, 409) << spelling;
        auto signedIn = service_.signIn(spelling, "correct horse");
        ASSERT_EQ(signedIn->status, 200) << spelling;
        EXPECT_EQ(json::parse(signedIn->body)["accountId"], ann_["accountId"]) << spelling;
    }
    EXPECT_EQ(providers("ann@example.com", TestService::bearer(ann_["idToken"])), json{"password"});
    EXPECT_EQ(me(ann_)["email"], "Ann@example.com") << "shown as first spelt";
}

TEST(PasswordCostTest, AHashWeakerThanConfiguredIsRedoneAtTheNextSignIn) {
    TempDir data;
    auto storedHash = [&] {
        Storage storage(
            std::make_unique<SqliteDatabase>(data.path() / "tessera-cloud.sqlite3", DatabaseLimits{}));
        return storage.accountByEmail("ann@example.com")->passwordHash;
    };
    {
        TestService cheap([&](ServiceConfig& c) { c.dataDir = data.path(); });
        cheap.createAccount("ann@example.com");
    }
    ASSERT_EQ(storedHash().rfind("$argon2id$v=19$m=8,t=1,", 0), 0u);
    TestService stronger([&](ServiceConfig& c) {
        c.dataDir = data.path();
        c.hashCost = {16, 2};
    });
    EXPECT_EQ(stronger.signIn("ann@example.com", "wrong horse")->status, 401);
    EXPECT_EQ(storedHash().rfind("$argon2id$v=19$m=8,t=1,", 0), 0u)
        << "only a known password is hashed again";
    EXPECT_EQ(stronger.signIn("ann@example.com", "correct horse")->status, 200);
    EXPECT_EQ(storedHash().rfind("$argon2id$v=19$m=16,t=2,", 0), 0u) << storedHash();
    EXPECT_EQ(stronger.signIn("ann@example.com", "correct horse")->status, 200);
}

TEST_F(AccountProfileTest, PatchChangesOnlyTheFieldsSent) {
    auto patch = [&](const json& body) {
        return service_.client().Patch("/v1/accounts/me", TestService::bearer(ann_["idToken"]), body.dump(),
                                       "application/json");
    };
    auto named = patch({{"displayName", "Ann"}});
    ASSERT_EQ(named->status, 200);
    EXPECT_EQ(json::parse(named->body)["displayName"], "Ann");
    ASSERT_EQ(patch({{"photoUrl", "https://example.com/ann.png"}})->status, 200);
    EXPECT_EQ(me(ann_)["displayName"], "Ann");
    EXPECT_EQ(me(ann_)["photoUrl"], "https://example.com/ann.png");

    // One good field travels with one bad one, so a handler that stored the name before checking
    // the URL would be caught by the read below.
    auto refused = patch({{"displayName", "Ann B."}, {"photoUrl", "javascript:alert(1)"}});
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(json::parse(refused->body)["error"]["code"], "invalid_photo_url");
    EXPECT_EQ(me(ann_)["displayName"], "Ann") << "a refused update changes nothing";
}

TEST_F(AccountProfileTest, ProvidersAreToldOnlyToTheAddressOwner) {
    // A registered and an unregistered address get the same answer, so the lookup does not reveal
    // who has an account.
    EXPECT_EQ(providers("Ann@example.com"), json::array());
    EXPECT_EQ(providers("nobody@example.com"), json::array());
    auto bob = service_.createAccount("bob@example.com");
    EXPECT_EQ(providers("Ann@example.com", TestService::bearer(bob["idToken"])), json::array());
    // The braces build a one-element array, ["password"], not a plain string.
    EXPECT_EQ(providers("Ann@EXAMPLE.com", TestService::bearer(ann_["idToken"])), json{"password"});
    EXPECT_EQ(service_.client().Get("/v1/providers?email=nonsense")->status, 400);
}

}  // namespace
}  // namespace tessera::cloud::test
