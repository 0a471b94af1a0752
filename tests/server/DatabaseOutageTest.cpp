// A PostgreSQL that stops answering costs each request a bounded wait and a 503, /healthz
// included, and the service comes back by itself once the database does.
#include <gtest/gtest.h>

#include "tests/server/FreezableProxy.h"
#include "tests/server/PgSchema.h"
#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

std::string code(const httplib::Result& res) { return json::parse(res->body)["error"]["code"]; }

TEST(DatabaseOutageTest, AHungPostgresqlAnswers503AndTheServiceRecovers) {
    if (!PgSchema::serverUrl()) GTEST_SKIP() << "TESSERA_TEST_PG is not set; PostgreSQL not tested";
    PgSchema schema;
    auto url = schema.url();
    auto hostStart = url.find('@') + 1;
    auto colon = url.find(':', hostStart);
    FreezableProxy proxy(url.substr(hostStart, colon - hostStart),
                         std::stoi(url.substr(colon + 1, url.find('/', colon) - colon - 1)));
    TestService service([&](ServiceConfig& c) {
        c.database = proxy.through(url);
        c.databaseLimits = {2, std::chrono::milliseconds(500)};
    });
    auto ann = service.createAccount("ann@example.com");
    ASSERT_EQ(service.putRecord(ann, R"({"gem":1})")->status, 200);

    proxy.freeze();
    auto health = service.client().Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);
    EXPECT_EQ(code(health), "storage_unavailable");
    auto put = service.putRecord(ann, R"({"gem":2})");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->status, 503);
    EXPECT_EQ(code(put), "storage_unavailable");
    for (int i = 0; i < 3; ++i)  // more than the pool holds: waiting ones time out too
        EXPECT_EQ(service.signIn("ann@example.com", "correct horse")->status, 503);

    proxy.thaw();
    EXPECT_EQ(service.client().Get("/healthz")->status, 200);
    auto read =
        service.client().Get(TestService::recordPath(ann["accountId"]), TestService::bearer(ann["idToken"]));
    ASSERT_EQ(read->status, 200);
    EXPECT_EQ(read->body, R"({"gem":1})") << "the write answered 503 did not land";
    EXPECT_EQ(service.putRecord(ann, R"({"gem":3})", {{"If-Match", "\"1\""}})->status, 200);
}

}  // namespace
}  // namespace tessera::cloud::test
