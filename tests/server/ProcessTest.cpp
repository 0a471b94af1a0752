// The built program: restarts keep tokens and records, kill -9 loses no acknowledged write,
// the command line explains itself, and the log never carries a secret.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tests/server/ChildService.h"
#include "tests/server/PgSchema.h"
#include "tests/server/TempDir.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// Throws on failure, so a test stops at a broken set-up. The returned JSON holds the accountId,
// idToken and refreshToken that path(), bearer() and the refresh requests read.
json signUp(const ChildService& service, const std::string& email) {
    auto res = service.client().Post(
        "/v1/accounts", json{{"email", email}, {"password", "correct horse"}}.dump(), "application/json");
    if (!res || res->status != 201) throw std::runtime_error("sign-up failed");
    return json::parse(res->body);
}

httplib::Headers bearer(const json& account) {
    return {{"Authorization", "Bearer " + account["idToken"].get<std::string>()}};
}

std::string path(const json& account) { return "/v1/db/users/" + account["accountId"].get<std::string>(); }

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProcessTest, TokensAndRecordsSurviveARestart) {
    TempDir dir;
    json ann;
    {
        // The inner scope ends the first process before the second starts on the same data folder.
        // Only `ann`, declared outside, carries the tokens across.
        ChildService first({"--data", dir.path().string()}, dir.path() / "log");
        ann = signUp(first, "ann@example.com");
        ASSERT_EQ(first.client().Put(path(ann), bearer(ann), R"({"gem":42})", "application/json")->status,
                  200);
    }
    ChildService second({"--data", dir.path().string()}, dir.path() / "log");
    EXPECT_EQ(second.client().Get("/v1/accounts/me", bearer(ann))->status, 200);
    // The body is compared as text, so the record has to come back exactly as it was written.
    EXPECT_EQ(second.client().Get(path(ann), bearer(ann))->body, R"({"gem":42})");
    // The refresh comes last: the log test below expects 401 for a PUT that uses the sign-up token
    // after a refresh, so the checks that need that token go first.
    auto refreshed = second.client().Post(
        "/v1/sessions/refresh", json{{"refreshToken", ann["refreshToken"]}}.dump(), "application/json");
    EXPECT_EQ(refreshed->status, 200);
}

class KillNineTest : public ::testing::TestWithParam<std::string> {};

// Writers stream PUTs, each body carrying its own version; after the kill every writer's
// record is at least at the last version it saw acknowledged.
TEST_P(KillNineTest, NoAcknowledgedWriteIsLost) {
    TempDir dir;
    // Declared before the service, so it is destroyed after it: the schema is dropped only once
    // the process using it is gone.
    std::unique_ptr<PgSchema> schema;
    // The write limit is raised far above what the test sends, so that no writer is stopped by a
    // refusal.
    std::vector<std::string> args = {"--data", dir.path().string(), "--record-writes", "1000000"};
    if (GetParam() == "postgres") {
        // The skip is decided before any process starts. PgSchema's constructor would throw
        // without a server.
        if (!PgSchema::serverUrl()) GTEST_SKIP() << "TESSERA_TEST_PG is not set; PostgreSQL not tested";
        schema = std::make_unique<PgSchema>();
        args.insert(args.end(), {"--database", schema->url()});
    }
    auto service = std::make_unique<ChildService>(args, dir.path() / "log");

    constexpr int kWriters = 4;
    std::vector<json> accounts;
    for (int w = 0; w < kWriters; ++w)
        accounts.push_back(signUp(*service, "w" + std::to_string(w) + "@example.com"));

    // Each writer stores only to its own element, and the main thread reads them only after
    // joining, so these need no lock. `total` is shared between the writers and is atomic.
    std::vector<std::int64_t> acknowledged(kWriters, 0);
    std::atomic<int> total{0};
    std::mutex mutex;
    std::condition_variable enough;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            auto client = service->client();
            // The upper bound is far more than a run needs. A writer normally leaves through the
            // return below, when the kill breaks its connection.
            for (std::int64_t version = 1; version <= 100'000; ++version) {
                auto res = client.Put(path(accounts[w]), bearer(accounts[w]),
                                      json{{"version", version}}.dump(), "application/json");
                if (!res || res->status != 200) return;
                // Recorded only after a 200 has arrived, so the number is a write the service has
                // promised to keep.
                acknowledged[w] = version;
                if (++total == 300) enough.notify_one();
            }
        });
    {
        std::unique_lock lock(mutex);
        // Three hundred acknowledged writes make sure the kill lands in the middle of a steady
        // stream. The minute is an upper limit, and the ASSERT_GE below reports a run that fell
        // short.
        enough.wait_for(lock, std::chrono::seconds(60), [&] { return total >= 300; });
    }
    service->kill9();
    // Joining must come before `service` is assigned again, because the writers hold it by
    // reference, and before `acknowledged` is read.
    for (auto& writer : writers) writer.join();
    ASSERT_GE(total, 300);

    // The same arguments bring the service up on the same data folder or schema, so it must
    // recover from whatever the killed process left.
    service = std::make_unique<ChildService>(args, dir.path() / "log");
    for (int w = 0; w < kWriters; ++w) {
        auto stored = service->client().Get(path(accounts[w]), bearer(accounts[w]));
        ASSERT_EQ(stored->status, 200);
        auto version = json::parse(stored->body)["version"].get<std::int64_t>();
        // At least, not equal: a write can be stored although the kill swallowed its answer. With
        // 75 acknowledged and 76 under way, the record may hold either 75 or 76.
        EXPECT_GE(version, acknowledged[w]) << "writer " << w;
        // Each record has a single writer that counts from 1, so the service's own revision number
        // must match the version in the body. A mismatch means a write was lost or counted twice.
        EXPECT_EQ(stored->get_header_value("ETag"), "\"" + std::to_string(version) + "\"");
    }
}

// The parameter itself becomes the test's name suffix, so runs read as sqlite and postgres, not as
// 0 and 1.
INSTANTIATE_TEST_SUITE_P(Backends, KillNineTest, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& backend) { return backend.param; });

// Runs the built program through a shell with stderr joined to stdout, and returns its exit code.
// Output is appended, so a caller that reuses the string has to clear it first.
int runProgram(const std::string& args, std::string& output) {
    std::FILE* pipe = popen((std::string(TESSERA_CLOUD_BINARY) + " " + args + " 2>&1").c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    return WEXITSTATUS(pclose(pipe));
}

TEST(ProcessTest, TheCommandLineExplainsItselfAndRefusesBadSettings) {
    std::string help;
    EXPECT_EQ(runProgram("--help", help), 0);
    for (const char* option : {"--data", "--database", "--listen", "--trusted-proxy"})
        EXPECT_NE(help.find(option), std::string::npos) << option;

    std::string refused;
    // 8192 KiB is below the minimum hash memory. The program must exit with 2 and name the
    // smallest value it accepts, 19456.
    EXPECT_EQ(runProgram("--hash-memory-kib 8192 --listen 127.0.0.1:1", refused), 2);
    EXPECT_NE(refused.find("19456"), std::string::npos) << refused;
    // Without this, the text of the first refusal would still be in the string when the second is
    // searched.
    refused.clear();
    EXPECT_EQ(runProgram("--listen nowhere", refused), 2);
    EXPECT_NE(refused.find("--listen"), std::string::npos) << refused;
}

TEST(ProcessTest, TheLogHasALinePerRequestAndNoSecrets) {
    TempDir dir;
    json ann;
    {
        // The service is gone at the end of this scope, before the log is read.
        ChildService service({"--data", dir.path().string()}, dir.path() / "log");
        ann = signUp(service, "ann@example.com");
        auto client = service.client();
        client.Post("/v1/sessions", json{{"email", "ann@example.com"}, {"password", "wrong horse"}}.dump(),
                    "application/json");
        client.Post("/v1/sessions", json{{"email", "ann@example.com"}, {"password", "correct horse"}}.dump(),
                    "application/json");
        client.Post("/v1/sessions/refresh", json{{"refreshToken", ann["refreshToken"]}}.dump(),
                    "application/json");
        client.Put(path(ann), bearer(ann), "{}", "application/json");
        // Stops the client from re-encoding the path, so the escapes %0A, %20 and %0D reach the
        // service as written.
        client.set_url_encode(false);
        client.Get("/v1/x%0A2027-01-01T00:00:00Z%20forged%0D");
        client.Get("/v1/" + std::string(4000, 'a'));
        client.Post("/v1/sessions", {{"X-Forwarded-For", "1.2.3.4\x01"}}, "{}", "application/json");
    }
    std::string log = slurp(dir.path() / "log");
    EXPECT_EQ(log.find("\n2027-01-01T00:00:00Z forged"), std::string::npos) << "a path cannot forge a line";
    // The space is decoded in the log, but the line feed and carriage return stay escaped, which
    // keeps the whole path on one line.
    EXPECT_NE(log.find("%0A2027-01-01T00:00:00Z forged%0D"), std::string::npos) << log;
    // Measures each finished line. The request with 4000 letters in its path would go far past 600
    // if it were logged whole.
    for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LT(end - start, 600u) << "a long path is cut";
    // The PUT is expected as 401 because it carries the sign-up token after that session was
    // refreshed.
    for (const std::string& line : std::vector<std::string>{
             "POST /v1/accounts 201", "POST /v1/sessions 401", "POST /v1/sessions 200", "sign-in failed",
             "sign-in succeeded " + ann["accountId"].get<std::string>(), "PUT " + path(ann) + " 401"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " missing from\n" << log;
    // "horse" occurs in both the right and the wrong password sent above, so one search covers
    // accepted and failed sign-ins.
    for (const std::string& secret : std::vector<std::string>{"horse", "Bearer", "tid_", "trf_"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace tessera::cloud::test
