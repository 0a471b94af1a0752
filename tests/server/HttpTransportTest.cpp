// What one client can cost the service: slow, idle and oversized requests are cut off or
// refused, and however many there are, other clients are still answered.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "tests/server/RawConnection.h"
#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using namespace std::chrono_literals;

// There is no Connection: close here, so the service keeps the connection open after answering.
// Tests use that to hold a connection or to queue several requests on one.
const std::string kHealth = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// The headers get 300 ms and the whole request 600 ms, so a test sees the cut-off within a few
// seconds.
void shortTimes(ServiceConfig& c) {
    c.http.headerTimeout = 300ms;
    c.http.requestTimeout = 600ms;
}

TEST(HttpTransportTest, ASenderThatTricklesItsHeadersIsCutOff) {
    TestService service(shortTimes);
    RawConnection slow(service.port());
    ASSERT_TRUE(slow.send("GET /healthz HTTP/1.1\r\n"));
    // A header line every 50 ms would keep a per-read timeout from ever firing; the limit runs
    // from the first byte. (Asio's timers run on the real clock: no test clock can step them.)
    bool cut = false;
    for (int line = 0; line < 60 && !cut; ++line) {
        std::this_thread::sleep_for(50ms);
        cut = !slow.send("X-Pad: " + std::to_string(line) + "\r\n");
    }
    EXPECT_TRUE(cut || slow.closedWithin(1)) << "still open after 3 s of trickled headers";

    // These headers are complete, but only 8 of the 20 announced body bytes follow, so it is the
    // request timeout that has to end this one.
    RawConnection body(service.port());
    ASSERT_TRUE(body.send("POST /v1/sessions HTTP/1.1\r\nHost: x\r\nContent-Length: 20\r\n\r\n{\"email\""));
    EXPECT_TRUE(body.closedWithin(3)) << "a body that never ends is cut off too";
}

TEST(HttpTransportTest, HeadersPastTheCapAre431AndTheServiceGoesOn) {
    TestService service;
    RawConnection big(service.port());
    std::string head = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Each line is 71 to 73 bytes, so the 400 of them come to about 29 KB of headers.
    for (int i = 0; i < 400; ++i) head += "X-Pad-" + std::to_string(i) + ": " + std::string(60, 'p') + "\r\n";
    // The result is ignored because the service may answer and close before it has taken all the
    // bytes.
    big.send(head + "\r\n");
    auto answer = big.readUntilClosed();
    EXPECT_EQ(answer.rfind("HTTP/1.1 431", 0), 0u) << answer.substr(0, 200);
    EXPECT_NE(answer.find("headers_too_large"), std::string::npos);
    EXPECT_EQ(service.client().Get("/healthz")->status, 200);
}

TEST(HttpTransportTest, OneAddressCannotTakeEveryConnection) {
    TestService service([](ServiceConfig& c) { c.http.maxConnectionsPerAddress = 2; });
    RawConnection first(service.port()), second(service.port());
    ASSERT_TRUE(first.send(kHealth));
    ASSERT_TRUE(second.send(kHealth));
    RawConnection third(service.port());
    third.send(kHealth);
    EXPECT_EQ(third.readUntilClosed(3), "") << "the third from one address is closed unanswered";

    RawConnection elsewhere(service.port(), "127.0.0.2");
    ASSERT_TRUE(elsewhere.send("GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(elsewhere.readUntilClosed().rfind("HTTP/1.1 200", 0), 0u);
}

TEST(HttpTransportTest, ATrustedProxyCarriesManyClientsConnections) {
    // Four connections from the proxy's address are twice the cap of 2, so all four get a 200 only
    // if a trusted proxy is not held to it.
    TestService service([](ServiceConfig& c) {
        c.http.maxConnectionsPerAddress = 2;
        c.trustedProxies = {"127.0.0.3"};
    });
    std::vector<RawConnection> viaProxy;
    for (int i = 0; i < 4; ++i) {
        // When the vector grows it moves its elements, and RawConnection's move constructor hands
        // over the descriptor, so connections opened earlier stay open.
        viaProxy.emplace_back(service.port(), "127.0.0.3");
        ASSERT_TRUE(viaProxy.back().send("GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    }
    for (auto& connection : viaProxy) EXPECT_EQ(connection.readUntilClosed().rfind("HTTP/1.1 200", 0), 0u);
}

TEST(HttpTransportTest, IdleAndSlowConnectionsHoldNoWorker) {
    TestService service([](ServiceConfig& c) { c.threads = 2; });
    std::vector<RawConnection> held;
    for (int i = 0; i < 60; ++i) {
        held.emplace_back(service.port());
        // Thirty of the sixty connections send headers without the closing blank line, and the
        // other thirty say nothing. If either kind occupied a worker, two of them would block the
        // service.
        if (i % 2 == 0) held.back().send("POST /v1/sessions HTTP/1.1\r\nHost: x\r\n");  // never finished
    }
    auto client = service.client();
    // A starved service shows up as an empty result after five seconds, which the ASSERT_TRUE
    // below reports before anything dereferences it.
    client.set_read_timeout(5, 0);
    auto health = client.Get("/healthz");
    ASSERT_TRUE(health) << "two workers, sixty connections held: still answered";
    EXPECT_EQ(health->status, 200);
    // Sign-up and a record write have to work as well, so the workers are shown to be free for
    // more than the health check.
    auto ann = service.createAccount("ann@example.com");
    EXPECT_EQ(service.putRecord(ann, "{}")->status, 200);
}

TEST(HttpTransportTest, KeepAliveServesManyRequestsOnOneConnection) {
    TestService service;
    RawConnection connection(service.port());
    // The three requests go out in one write, before any answer is read. Only the last asks for a
    // close, which is what ends readUntilClosed.
    std::string three = kHealth + kHealth + "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    ASSERT_TRUE(connection.send(three));
    auto answers = connection.readUntilClosed();
    std::size_t count = 0;
    // Each search restarts one character past the last hit, so a status line is counted once.
    for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200", at + 1))
        ++count;
    EXPECT_EQ(count, 3u) << answers;
}

}  // namespace
}  // namespace tessera::cloud::test
