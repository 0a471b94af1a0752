// tessera-cloud-load: starts the service in-process on a loopback port and measures it.
// Record GET and PUT (about 1 KiB) at several client counts, and sign-ins per second against
// what argon2id allows on this machine. Every loop is bounded in time and count.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/CloudServer.h"
#include "server/PasswordHasher.h"
#include "server/SystemClock.h"

using namespace tessera::cloud;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

namespace {

// The second bound on a loop, beside its deadline. In measure it also caps how many latencies one
// client thread stores.
constexpr std::size_t kMaxRequestsPerClient = 2'000'000;

// The client counts are fixed; the command line sets only the database and the seconds per figure.
struct Options {
    std::string database;
    double seconds = 3;
    std::vector<int> clients = {1, 8, 16, 64};
};

struct Account {
    std::string id;
    std::string token;
};

// The rate and the percentiles, which are in milliseconds, cover failed requests too, so they mean
// little unless failures is 0.
struct Figures {
    double perSecond = 0;
    double p50 = 0;
    double p99 = 0;
    std::size_t failures = 0;
    std::string firstFailure;
};

// Adds levels until the serialised record reaches 1000 bytes, so it overshoots by less than one
// level entry. Stars cycle through 0 to 3: level 4 gets star 0 and score 1000 + 4 * 37 = 1148.
std::string recordOfAboutOneKiB() {
    json record = {{"gem", 20}, {"life", 5}, {"level", json::object()}};
    for (int level = 1; record.dump().size() < 1000; ++level)
        record["level"][std::to_string(level)] = {{"star", level % 4}, {"score", 1000 + level * 37}};
    return record.dump();
}

// Ends the whole program on failure, since the measured requests need the id and token returned
// here.
Account signUp(int port, const std::string& email) {
    httplib::Client client("127.0.0.1", port);
    auto res = client.Post("/v1/accounts", json{{"email", email}, {"password", "load test password"}}.dump(),
                           "application/json");
    if (!res || res->status != 201) {
        std::fprintf(stderr, "sign-up of %s failed\n", email.c_str());
        std::exit(1);
    }
    auto body = json::parse(res->body);
    return {body["accountId"], body["idToken"]};
}

// Runs `clients` threads, each calling `request(client index, http client)` until the time is
// up; any answer but 200 counts as a failure.
template <class Request>
Figures measure(int port, int clients, double seconds, Request request) {
    // One slot per thread, all created before the first thread starts, so each thread appends to
    // its own vector without a lock.
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::atomic<std::size_t> failures{0};
    std::mutex failureMutex;
    std::string firstFailure;
    // The seconds may have a fraction, so they pass through a duration of double before the cast
    // to the clock's own ticks.
    auto deadline =
        Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    auto started = Steady::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            // Each thread keeps one connection open, so the latencies after the first request do
            // not include connecting. No-delay stops small requests from being held back to be
            // joined with later ones.
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            auto& mine = latencies[static_cast<std::size_t>(c)];
            for (std::size_t n = 0; n < kMaxRequestsPerClient && Steady::now() < deadline; ++n) {
                auto begin = Steady::now();
                auto res = request(c, client);
                if (!res || res->status != 200) {
                    ++failures;
                    // The counter is atomic, but the text is shared between the threads and needs
                    // the lock. Only the first failure is kept.
                    std::lock_guard lock(failureMutex);
                    if (firstFailure.empty())
                        firstFailure =
                            res ? "HTTP " + std::to_string(res->status) + " " + res->body
                                : "no answer, error " + std::to_string(static_cast<int>(res.error()));
                }
                // Timed from just before the request until its answer was checked, whether it
                // succeeded or not.
                mine.push_back(std::chrono::duration<double, std::milli>(Steady::now() - begin).count());
            }
        });
    for (auto& t : threads) t.join();
    // A request begun before the deadline may finish after it, so the rate divides by the time
    // really taken and not by the seconds asked for.
    double elapsed = std::chrono::duration<double>(Steady::now() - started).count();

    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    Figures figures;
    // Without samples the index arithmetic below would read from an empty vector.
    if (all.empty()) return figures;
    figures.perSecond = static_cast<double>(all.size()) / elapsed;
    // Both percentiles are picked by index from the sorted samples: with 250 of them, p50 is index
    // 125 and p99 is index 250 * 99 / 100 = 247.
    figures.p50 = all[all.size() / 2];
    figures.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    figures.failures = failures;
    figures.firstFailure = firstFailure;
    return figures;
}

void print(const char* what, int clients, const Figures& f) {
    // The temporary string behind c_str lives until the printf call has ended, so the pointer
    // stays valid while it is printed.
    std::printf("%-8s %3d clients  %8.0f req/s  p50 %6.2f ms  p99 %6.2f ms%s\n", what, clients, f.perSecond,
                f.p50, f.p99,
                f.failures
                    ? ("  FAILURES " + std::to_string(f.failures) + ", first: " + f.firstFailure).c_str()
                    : "");
    // Output to a pipe or file is buffered in blocks; flushing shows each figure as soon as it is
    // ready.
    std::fflush(stdout);
}

// Averages ten hashes made one after another, with no worker pool given to the hasher.
double millisecondsPerHash() {
    PasswordHasher hasher{HashCost{}};
    constexpr int kRounds = 10;
    auto begin = Steady::now();
    for (int i = 0; i < kRounds; ++i) hasher.hash("load test password");
    return std::chrono::duration<double, std::milli>(Steady::now() - begin).count() / kRounds;
}

// What the helper processes manage when every core hashes at once: 19 MiB per hash no longer
// fits the shared cache, so this, not one core's speed times the cores, is the real ceiling.
double hashesPerSecondOnAllCores(HashWorkerPool& workers, unsigned cores, double seconds) {
    PasswordHasher hasher{HashCost{}, &workers};
    // Made before the time starts, this one value serves every thread. Verifying computes the hash
    // again from the password, so a verify costs about as much as a hash.
    std::string encoded = hasher.hash("load test password");
    auto deadline =
        Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    std::atomic<std::size_t> hashes{0};
    auto started = Steady::now();
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t)
        threads.emplace_back([&] {
            for (std::size_t n = 0; n < kMaxRequestsPerClient && Steady::now() < deadline; ++n) {
                hasher.verify(encoded, "load test password");
                ++hashes;
            }
        });
    for (auto& t : threads) t.join();
    return static_cast<double>(hashes) / std::chrono::duration<double>(Steady::now() - started).count();
}

// Takes the arguments as pairs of option and value, and an unknown option ends the program with
// code 2. Seconds are held between 0.2 and 60; atof gives 0 for text that is not a number, which
// then becomes 0.2.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--database")
            options.database = argv[i + 1];
        else if (option == "--seconds")
            options.seconds = std::clamp(std::atof(argv[i + 1]), 0.2, 60.0);
        else {
            std::fprintf(stderr, "usage: tessera-cloud-load [--database URL] [--seconds S]\n");
            std::exit(2);
        }
    }
    return options;
}

}  // namespace

// Measures in a fixed order: sign-ups first, then PUT and GET for each client count, then
// sign-ins, and the bare hashing figures last. The server is stopped before those, so that it
// takes no processor time from them.
int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    auto hashWorkers = HashWorkerPool::start(cores);  // as the program does, before any thread
    // The process id in the name keeps runs going on at the same time out of each other's
    // directory.
    auto dataDir =
        std::filesystem::temp_directory_path() / ("tessera-cloud-load-" + std::to_string(getpid()));
    ServiceConfig config;
    config.dataDir = dataDir;
    config.database = options.database;
    // Port 0 lets the system pick a free port; start returns the one it got.
    config.listenPort = 0;
    config.addressAttempts.limit = 1'000'000'000;  // one loopback address plays every client
    config.accountFailures.limit = 1'000'000'000;
    config.recordWrites.limit = 1'000'000'000;

    std::FILE* discard = std::fopen("/dev/null", "w");  // the log lines are written, just not kept
    SystemClock clock;
    int port = 0;
    {
        // The enclosing block destroys the server before its log file is closed and its data
        // directory is removed.
        CloudServer server(config, clock, discard, hashWorkers.get());
        port = server.start();
        std::printf("tessera-cloud-load: %s, %u cores, %.1f s per figure\n",
                    options.database.empty() ? "SQLite" : "PostgreSQL", cores, options.seconds);

        // As many accounts as the largest client count, so that client c always has an account of
        // its own and no two clients write the same record.
        int most = *std::max_element(options.clients.begin(), options.clients.end());
        std::vector<Account> accounts;
        // A database given on the command line can outlive the run, so the time in the addresses
        // keeps these sign-ups apart from those of earlier runs.
        std::string stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
        for (int c = 0; c < most; ++c)
            accounts.push_back(signUp(port, "load" + std::to_string(c) + "-" + stamp + "@example.com"));

        const std::string body = recordOfAboutOneKiB();
        std::printf("record body: %zu bytes\n", body.size());
        for (int clients : options.clients) {
            // PUT goes first, so the GET round with the same clients finds records to read.
            auto put = measure(port, clients, options.seconds, [&](int c, httplib::Client& http) {
                const auto& a = accounts[static_cast<std::size_t>(c)];
                auto res = http.Put("/v1/db/users/" + a.id, {{"Authorization", "Bearer " + a.token}}, body,
                                    "application/json");
                return res;
            });
            print("PUT", clients, put);
            auto get = measure(port, clients, options.seconds, [&](int c, httplib::Client& http) {
                const auto& a = accounts[static_cast<std::size_t>(c)];
                auto res = http.Get("/v1/db/users/" + a.id, {{"Authorization", "Bearer " + a.token}});
                return res;
            });
            print("GET", clients, get);
        }

        std::string email = "load0-" + stamp + "@example.com";
        // Twice as many clients as cores, all signing in to the account of client 0: 16 clients on
        // 8 cores.
        auto signIns =
            measure(port, static_cast<int>(cores) * 2, options.seconds, [&](int, httplib::Client& http) {
                auto res = http.Post("/v1/sessions",
                                     json{{"email", email}, {"password", "load test password"}}.dump(),
                                     "application/json");
                return res;
            });
        print("sign-in", static_cast<int>(cores) * 2, signIns);
        server.stop();
        double ms = millisecondsPerHash();
        // One hash per sign-in is assumed. With 8 cores and 20 ms per hash the bound is 8 * 1000 /
        // 20 = 400 sign-ins per second.
        double bound = cores * 1000.0 / ms;
        std::printf(
            "argon2id %.1f ms per hash on one core; bound %.0f sign-ins/s; measured %.0f (%.0f %% of it)\n",
            ms, bound, signIns.perSecond, 100.0 * signIns.perSecond / bound);
        // The same workers that served the sign-ins now hash without HTTP, which gives a ceiling
        // measured under full load to set beside the calculated bound.
        double ceiling = hashesPerSecondOnAllCores(*hashWorkers, cores, options.seconds);
        std::printf(
            "argon2id on all %u cores at once, no HTTP: %.0f hashes/s; sign-ins reach %.0f %% of that\n",
            cores, ceiling, 100.0 * signIns.perSecond / ceiling);
    }
    std::fclose(discard);
    std::error_code ignored;
    // With an error_code, a failed removal does not throw, and the finished run still returns 0.
    std::filesystem::remove_all(dataDir, ignored);
    return 0;
}
