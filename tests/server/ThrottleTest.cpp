// Sign-in throttling per account and per client address, and answers that do not tell an
// unknown e-mail from a wrong password.
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// The password is wrong on purpose, so the answer is 401 while attempts are still counted and 429
// once the limit is reached.
httplib::Result signInVia(TestService& service, const std::string& email, const std::string& forwardedFor) {
    json body = {{"email", email}, {"password", "wrong password"}};
    return service.client().Post("/v1/sessions", {{"X-Forwarded-For", forwardedFor}}, body.dump(),
                                 "application/json");
}

TEST(ThrottleTest, TheSixthFailureInAMinuteIsRefusedAndTheLockEndsWithTheWindow) {
    TestService service([](ServiceConfig& c) { c.addressAttempts.limit = 1000; });
    service.createAccount("ann@example.com");
    for (int attempt = 1; attempt <= 5; ++attempt)
        EXPECT_EQ(service.signIn("ann@example.com", "wrong password")->status, 401) << attempt;

    service.clock().advance(10);
    // Even the right password is refused while the lock holds. The failures all happened at the
    // same clock time and 10 seconds have passed, so 50 of the 60 remain.
    auto locked = service.signIn("ann@example.com", "correct horse");
    EXPECT_EQ(locked->status, 429);
    EXPECT_EQ(locked->get_header_value("Retry-After"), "50");
    EXPECT_EQ(json::parse(locked->body)["error"]["code"], "too_many_attempts");
    EXPECT_EQ(service.signIn("bob@example.com", "wrong password")->status, 401)
        << "other accounts are not locked";

    service.clock().advance(50);
    EXPECT_EQ(service.signIn("ann@example.com", "correct horse")->status, 200);
}

// Failures are counted for an address without an account too. Were they not, the sixth round would
// answer 429 for ann and 401 for nobody, which would reveal who is registered.
TEST(ThrottleTest, UnknownEmailAndWrongPasswordGetTheSameAnswer) {
    TestService service([](ServiceConfig& c) { c.addressAttempts.limit = 1000; });
    service.createAccount("ann@example.com");
    for (int round = 1; round <= 6; ++round) {
        auto wrong = service.signIn("ann@example.com", "wrong password");
        auto unknown = service.signIn("nobody@example.com", "wrong password");
        EXPECT_EQ(wrong->status, unknown->status) << round;
        EXPECT_EQ(wrong->body, unknown->body) << round;
        EXPECT_EQ(wrong->get_header_value("Retry-After"), unknown->get_header_value("Retry-After"));
        EXPECT_EQ(wrong->status, round <= 5 ? 401 : 429);
    }
}

TEST(ThrottleTest, AttemptsPerAddressCountTheRightMostUntrustedForwardedEntry) {
    TestService service([](ServiceConfig& c) {
        c.addressAttempts.limit = 3;
        c.trustedProxies = {"127.0.0.1", "10.0.0.2"};
    });
    // The attacker forges the left part of the header; the trusted proxies append the truth.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(signInVia(service, "u" + std::to_string(i) + "@example.com",
                            "198.51.100." + std::to_string(i) + ", 203.0.113.7, 10.0.0.2")
                      ->status,
                  401);
    // The same client arriving through one proxy fewer still falls under the same count, which
    // already stands at 3.
    auto refused = signInVia(service, "u9@example.com", "203.0.113.7");
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "60");
    EXPECT_EQ(signInVia(service, "u9@example.com", "203.0.113.8")->status, 401);
}

// With no trusted proxy configured, the loopback peer itself is the counted address. Four
// different header values therefore share one count, and the fourth attempt is refused although v
// has not failed before.
TEST(ThrottleTest, ForwardingHeadersOfAnUntrustedPeerAreIgnored) {
    TestService service([](ServiceConfig& c) { c.addressAttempts.limit = 3; });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(signInVia(service, "u@example.com", "203.0.113." + std::to_string(i))->status, 401);
    EXPECT_EQ(signInVia(service, "v@example.com", "203.0.113.99")->status, 429);
}

TEST(ThrottleTest, RecordWritesPerAccountAreLimited) {
    TestService service([](ServiceConfig& c) { c.recordWrites = {3, 60}; });
    auto ann = service.createAccount("ann@example.com");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(service.putRecord(ann, "{}")->status, 200);
    auto refused = service.putRecord(ann, R"({"gem":1})");
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "60");
    service.clock().advance(60);
    auto accepted = service.putRecord(ann, R"({"gem":2})");
    EXPECT_EQ(accepted->status, 200);
    // Three accepted writes give version 3, so the next accepted one must be 4; a refused write
    // that still bumped the version would make it 5.
    EXPECT_EQ(json::parse(accepted->body)["version"], 4) << "the refused write left no trace";
}

TEST(HashingOutageTest, SignInAnswers503AndHealthSaysSoWhenNoHelperIsLeft) {
    // The pool is declared before the service, which only gets a raw pointer, so it outlives the
    // service.
    auto workers = HashWorkerPool::start(1);
    TestService service({}, nullptr, workers.get());
    // The account has to exist before the processes are killed, because signing up also needs a
    // password hashed.
    service.createAccount("ann@example.com");
    // The spawner goes first, so that it is no longer there when the only helper dies.
    kill(workers->spawnerProcess(), SIGKILL);
    kill(workers->helperProcesses().front(), SIGKILL);
    auto signIn = service.signIn("ann@example.com", "correct horse");
    EXPECT_EQ(signIn->status, 503);
    EXPECT_EQ(nlohmann::json::parse(signIn->body)["error"]["code"], "hashing_unavailable");
    auto health = service.client().Get("/healthz");
    EXPECT_EQ(health->status, 503);
    EXPECT_NE(health->body.find("hashing_unavailable"), std::string::npos);
}

}  // namespace
}  // namespace tessera::cloud::test
