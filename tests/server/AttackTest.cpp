// The built program under attack from loopback: many slow and idle connections, a gzip bomb,
// oversized headers and bad UTF-8, while a player keeps signing in and saving. The player is
// answered throughout, the service's memory stays bounded, nothing acknowledged is lost, and
// SIGTERM still ends it. Bounded: about ten seconds, loopback only.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/OpenFileLimit.h"
#include "server/tools/AttackLoad.h"
#include "tests/server/ChildService.h"
#include "tests/server/TempDir.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;
using Steady = std::chrono::steady_clock;

// AddressSanitizer's shadow memory and quarantine weigh more than the service itself: the
// memory bound is checked on the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsTheServices = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsTheServices = false;
#else
constexpr bool kMemoryIsTheServices = true;
#endif
#else
constexpr bool kMemoryIsTheServices = true;
#endif

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

TEST(AttackTest, APlayerIsAnsweredThroughoutAndLosesNothing) {
    OpenFileLimit::raiseFor(4096);
    TempDir dir;
    const std::vector<std::string> args = {"--data", dir.path().string(),  "--record-writes",
                                           "100000", "--address-attempts", "100000"};
    ChildService service(args, dir.path() / "log");
    auto client = service.client();
    client.set_read_timeout(5, 0);
    auto created = client.Post("/v1/accounts", R"({"email":"ann@example.com","password":"correct horse"})",
                               "application/json");
    ASSERT_EQ(created->status, 201);
    auto ann = json::parse(created->body);
    const httplib::Headers auth = {{"Authorization", "Bearer " + ann["idToken"].get<std::string>()}};
    const std::string path = "/v1/db/users/" + ann["accountId"].get<std::string>();

    tools::AttackLoad attack(service.port(), {400, 400});
    attack.start();
    double peak = 0;
    std::size_t saves = 0, signIns = 0;
    std::int64_t version = 0;
    std::string lastSaved;
    auto end = Steady::now() + std::chrono::seconds(8);
    for (int n = 0; n < 2000 && Steady::now() < end; ++n) {
        std::string body = R"({"gem":)" + std::to_string(n) + "}";
        auto put = client.Put(path, auth, body, "application/json");
        ASSERT_TRUE(put) << "save " << n << " got no answer";
        ASSERT_EQ(put->status, 200) << put->body;
        version = json::parse(put->body)["version"];
        lastSaved = body;
        ++saves;
        if (n % 10 == 0) {
            auto signIn =
                client.Post("/v1/sessions", R"({"email":"ann@example.com","password":"correct horse"})",
                            "application/json");
            ASSERT_TRUE(signIn) << "sign-in got no answer";
            EXPECT_EQ(signIn->status, 200);
            ++signIns;
        }
        peak = std::max(peak, residentMegabytes(service.pid()));
    }
    attack.stop();
    auto tally = attack.tally();
    EXPECT_GT(tally.hostileSent, 0u);
    EXPECT_GT(tally.hostileRefused, 0u);
    EXPECT_GT(saves, 10u);
    EXPECT_GT(signIns, 1u);
    if (kMemoryIsTheServices) {
        EXPECT_LT(peak, 256.0) << "resident memory of the service under attack, MB";
    }

    EXPECT_TRUE(service.terminateWithin(10)) << "SIGTERM with the attack's connections still open";
    ChildService again(args, dir.path() / "log");
    auto read = again.client().Get(path, auth);
    ASSERT_EQ(read->status, 200);
    EXPECT_EQ(read->body, lastSaved);
    EXPECT_EQ(read->get_header_value("ETag"), "\"" + std::to_string(version) + "\"");
}

}  // namespace
}  // namespace tessera::cloud::test
