// The pieces with rules of their own: e-mail normalisation, the throttled client address,
// the command line's defaults, and the production password-hash cost.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <thread>

#include "server/ClientAddress.h"
#include "server/CommandLine.h"
#include "server/ConnectionPool.h"
#include "server/EmailAddress.h"
#include "server/HashWorkerPool.h"
#include "server/HashingUnavailable.h"
#include "server/PasswordHasher.h"

namespace tessera::cloud {
namespace {

// Only the domain is lower-cased. Case in the part before the '@' is kept, since it may matter to
// the receiving mail server.
TEST(EmailAddressTest, TrimsAndLowerCasesTheDomainOnly) {
    EXPECT_EQ(EmailAddress::normalise("  Ann.Lee+x@Mail.Example.COM\t"), "Ann.Lee+x@mail.example.com");
    // A refused address comes back as an empty result. Among these are a domain with no dot, a dot
    // at either end of the domain, a second '@' and a space inside.
    for (const char* bad : {"", "   ", "ann", "@example.com", "ann@", "ann@example", "ann@.com",
                            "ann@example.", "a@b@example.com", "ann lee@example.com", "<ann>@example.com"})
        EXPECT_FALSE(EmailAddress::normalise(bad)) << bad;
}

TEST(ClientAddressTest, TakesTheRightMostUntrustedHop) {
    ClientAddress resolver({"10.0.0.1", "10.0.0.2"});
    struct Case {
        const char* peer;
        const char* forwarded;
        const char* client;
    };
    // An untrusted peer's header is ignored altogether, and an empty entry after a trailing comma
    // is skipped. If every hop is trusted, as in the last case, the left-most one is taken.
    for (const Case& c : {Case{"203.0.113.5", "1.1.1.1", "203.0.113.5"}, Case{"10.0.0.1", "", "10.0.0.1"},
                          Case{"10.0.0.1", "203.0.113.5", "203.0.113.5"},
                          Case{"10.0.0.1", "6.6.6.6, 203.0.113.5, 10.0.0.2", "203.0.113.5"},
                          Case{"10.0.0.1", "203.0.113.5,10.0.0.2 ,", "203.0.113.5"},
                          Case{"10.0.0.1", "10.0.0.2, 10.0.0.1", "10.0.0.2"}})
        EXPECT_EQ(resolver.resolve(c.peer, c.forwarded), c.client) << c.peer << " / " << c.forwarded;
}

TEST(CommandLineTest, DefaultsAreLoopbackSqliteAndTheMinimumHashCost) {
    // parse() reports a problem through `error`, so an empty string there must be checked before
    // the config means anything.
    auto parsed = CommandLine::parse({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.config.listenHost, "127.0.0.1");
    EXPECT_EQ(parsed.config.listenPort, 8787);
    EXPECT_EQ(parsed.config.database, "");
    EXPECT_TRUE(parsed.config.hashCost.meetsMinimum());

    // The brackets mark off an IPv6 address from its port and are removed from the stored host. A
    // repeated option adds to its list, in the order given.
    auto set = CommandLine::parse({"--listen", "[::1]:9000", "--trusted-proxy", "10.0.0.1", "--trusted-proxy",
                                   "10.0.0.2", "--database", "postgresql://u@127.0.0.1/db"});
    ASSERT_EQ(set.error, "");
    EXPECT_EQ(set.config.listenHost, "::1");
    EXPECT_EQ(set.config.listenPort, 9000);
    EXPECT_EQ(set.config.trustedProxies, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
    const std::string folder = std::filesystem::temp_directory_path().string();
    auto web = CommandLine::parse(
        {"--web", folder, "--allow-origin", "https://a.example", "--allow-origin", "http://127.0.0.1:8080"});
    ASSERT_EQ(web.error, "");
    EXPECT_EQ(web.config.webDir, folder);
    EXPECT_EQ(web.config.allowedOrigins,
              (std::vector<std::string>{"https://a.example", "http://127.0.0.1:8080"}));

    // Each entry breaks one rule, among them a port above 65535, an option without its value, a
    // wildcard origin, and an origin with a path.
    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"--hash-passes", "1"},
                                               {"--listen", "host:99999"},
                                               {"--threads", "0"},
                                               {"--frobnicate", "1"},
                                               {"--data"},
                                               {"--allow-origin", "*"},
                                               {"--allow-origin", "https://a.example/path"}})
        EXPECT_NE(CommandLine::parse(bad).error, "") << bad.front();
}

TEST(PasswordHasherTest, TheProductionCostIsAtLeastOwaspsMinimum) {
    PasswordHasher hasher{HashCost{}};
    std::string hash = hasher.hash("correct horse");
    // The prefix records the cost inside the hash: 19456 KiB of memory, two passes, one lane.
    // Default values of HashCost that drifted lower would fail here.
    EXPECT_EQ(hash.rfind("$argon2id$v=19$m=19456,t=2,p=1$", 0), 0u) << hash;
    EXPECT_TRUE(hasher.verify(hash, "correct horse"));
    EXPECT_FALSE(hasher.verify(hash, "correct horsf"));
    // A fresh random salt makes two hashes of one password differ, so hashes can be compared only
    // through verify().
    EXPECT_NE(hasher.hash("correct horse"), hash) << "salted";
}

TEST(PasswordHasherTest, HelperProcessesHashAndVerifyLikeTheCallingThread) {
    auto workers = HashWorkerPool::start(2);
    // 8 KiB and one pass is a tiny cost that keeps the test quick.
    PasswordHasher inProcess{HashCost{8, 1}};
    PasswordHasher helpers{HashCost{8, 1}, workers.get()};
    const char text[] = "pass\nword with a newline and \0 a nul";
    // The explicit length keeps the embedded nul, where the plain constructor would stop; the -1
    // drops only the terminator.
    std::string password(text, sizeof text - 1);
    std::string fromHelper = helpers.hash(password);
    EXPECT_EQ(fromHelper.rfind("$argon2id$v=19$m=8,t=1,p=1$", 0), 0u) << fromHelper;
    // Hashes cross over in both directions: one made by a helper is verified here, and one made
    // here is verified by a helper.
    EXPECT_TRUE(inProcess.verify(fromHelper, password));
    EXPECT_TRUE(helpers.verify(inProcess.hash(password), password));
    // "pass" is what would be left if the request to the helper were cut at the newline, so
    // accepting it would betray a truncated password.
    EXPECT_FALSE(helpers.verify(fromHelper, "pass"));
}

// Stands in for a database connection, so the pool's counting and waiting can be tested without a
// database.
struct FakeConnection {
    bool broken() const { return false; }
};

TEST(ConnectionPoolTest, OpensNoMoreThanItsLimitAndWaitsForOneToComeBack) {
    int opened = 0;
    ConnectionPool<FakeConnection> pool(
        [&] {
            ++opened;
            return std::make_unique<FakeConnection>();
        },
        2, std::chrono::milliseconds(2000));
    using Lease = ConnectionPool<FakeConnection>::Lease;
    // Kept on the heap so that another thread can give the connection back at a chosen moment by
    // resetting the pointer.
    std::unique_ptr<Lease> held(new Lease(pool.acquire()));
    std::thread giver;
    {
        auto second = pool.acquire();
        // With both connections out, the third acquire can succeed only through this reset.
        // Whichever thread runs first, nothing new is opened and `opened` stays at 2.
        giver = std::thread([&] { held.reset(); });
        auto third = pool.acquire();  // waits for the one the other thread gives back
        giver.join();
    }
    EXPECT_EQ(opened, 2);

    ConnectionPool<FakeConnection> tiny([] { return std::make_unique<FakeConnection>(); }, 1,
                                        std::chrono::milliseconds(50));
    // Holds the only connection there is, so the next acquire waits its 50 ms and then throws.
    auto only = tiny.acquire();
    EXPECT_THROW(tiny.acquire(), StoreError) << "past the wait, the caller hears of it";
}

TEST(HashWorkerPoolTest, AHelperThatDiesIsReplacedAndItsRequestRetried) {
    auto workers = HashWorkerPool::start(1);
    PasswordHasher hasher{HashCost{8, 1}, workers.get()};
    std::string hash = hasher.hash("correct horse");
    auto first = workers->helperProcesses();
    ASSERT_EQ(first.size(), 1u);
    // SIGKILL cannot be caught, so the helper gets no chance to sign off, and the pool has to find
    // out by itself.
    kill(first.front(), SIGKILL);
    EXPECT_TRUE(hasher.verify(hash, "correct horse")) << "answered by the helper that replaced it";
    auto second = workers->helperProcesses();
    ASSERT_EQ(second.size(), 1u);
    // A new process id shows that the answer came from a replacement.
    EXPECT_NE(second.front(), first.front());
    EXPECT_TRUE(hasher.healthy());

    // The spawner goes first; were the helper killed while the spawner lived, another could take
    // its place as before.
    kill(workers->spawnerProcess(), SIGKILL);
    kill(second.front(), SIGKILL);
    // Throwing keeps "could not check" apart from false, which would tell a user with the right
    // password that it was wrong.
    EXPECT_THROW(hasher.verify(hash, "correct horse"), HashingUnavailable) << "no helper can be had";
    EXPECT_FALSE(hasher.healthy());
}

}  // namespace
}  // namespace tessera::cloud
