// tessera-cloud-load: measures the service on a loopback port, in-process or a running one
// (--url, for comparing builds). Record GET and PUT (about 1 KiB) at several client counts,
// sign-ins per second against what argon2id allows on this machine, and with --attack a normal
// client's PUTs while slow and idle connections and hostile requests are kept up. Every loop is
// bounded in time and count.
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/CloudServer.h"
#include "server/OpenFileLimit.h"
#include "server/PasswordHasher.h"
#include "server/SystemClock.h"
#include "server/tools/AttackLoad.h"

using namespace tessera::cloud;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

namespace {

// The second bound on a loop, beside its deadline. In measure it also caps how many latencies one
// client thread stores.
constexpr std::size_t kMaxRequestsPerClient = 2'000'000;

struct Options {
    std::string database;
    double seconds = 3;
    std::vector<int> clients = {1, 8, 16, 64};
    int port = 0;         // --url: a service already running; 0: one started here
    pid_t serverPid = 0;  // --server-pid: whose memory to report
    bool attack = false;
    bool skipThroughput = false;
    bool stopUnderAttack = false;
};

constexpr const char* kUsage = R"(usage: tessera-cloud-load [options]

  --database URL     postgresql://... for the in-process service (default: SQLite in a
                     temporary folder)
  --url URL          load a service already running at http://127.0.0.1:PORT instead
                     (loopback only); start it with high --address-attempts,
                     --account-failures and --record-writes
  --server-pid PID   the running service's process, for its resident memory
  --seconds S        per figure (default 3, 0.2 to 60)
  --attack           also: a normal client's record PUTs while 1000 slow and 1000 idle
                     connections and hostile requests are kept open against the service
  --attack-only      only that
  --stop-under-attack  with --server-pid: SIGTERM the service while the attack's connections
                     are open, and tell how long it took to end
  --help             this text
)";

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

int loopbackPort(const std::string& url) {
    const std::string prefix = "http://";
    auto colon = url.rfind(':');
    std::string host = url.substr(prefix.size(), colon - prefix.size());
    if (url.rfind(prefix, 0) != 0 || colon == std::string::npos ||
        (host != "localhost" && host.rfind("127.", 0) != 0)) {
        std::fprintf(stderr, "tessera-cloud-load: --url must be http://127.x.x.x:PORT (loopback), not %s\n",
                     url.c_str());
        std::exit(2);
    }
    return std::atoi(url.c_str() + colon + 1);
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (option == "--attack") {
            options.attack = true;
        } else if (option == "--stop-under-attack") {
            options.stopUnderAttack = true;
        } else if (option == "--attack-only") {
            options.attack = true;
            options.skipThroughput = true;
        } else if (option == "--database" && hasValue) {
            options.database = argv[++i];
        } else if (option == "--url" && hasValue) {
            options.port = loopbackPort(argv[++i]);
        } else if (option == "--server-pid" && hasValue) {
            options.serverPid = static_cast<pid_t>(std::atoi(argv[++i]));
        } else if (option == "--seconds" && hasValue) {
            options.seconds = std::clamp(std::atof(argv[++i]), 0.2, 60.0);
        } else {
            std::fprintf(stderr, "tessera-cloud-load: unknown option or missing value: %s\n%s",
                         option.c_str(), kUsage);
            std::exit(2);
        }
    }
    return options;
}

// The resident memory of a process now, in MB.
double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void runThroughput(int port, const Options& options, unsigned cores, HashWorkerPool& hashWorkers) {
    int most = *std::max_element(options.clients.begin(), options.clients.end());
    std::vector<Account> accounts;
    std::string stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    for (int c = 0; c < most; ++c)
        accounts.push_back(signUp(port, "load" + std::to_string(c) + "-" + stamp + "@example.com"));

    const std::string body = recordOfAboutOneKiB();
    std::printf("record body: %zu bytes\n", body.size());
    for (int clients : options.clients) {
        auto put = measure(port, clients, options.seconds, [&](int c, httplib::Client& http) {
            const auto& a = accounts[static_cast<std::size_t>(c)];
            return http.Put("/v1/db/users/" + a.id, {{"Authorization", "Bearer " + a.token}}, body,
                            "application/json");
        });
        print("PUT", clients, put);
        auto get = measure(port, clients, options.seconds, [&](int c, httplib::Client& http) {
            const auto& a = accounts[static_cast<std::size_t>(c)];
            return http.Get("/v1/db/users/" + a.id, {{"Authorization", "Bearer " + a.token}});
        });
        print("GET", clients, get);
    }

    std::string email = "load0-" + stamp + "@example.com";
    auto signIns =
        measure(port, static_cast<int>(cores) * 2, options.seconds, [&](int, httplib::Client& http) {
            return http.Post("/v1/sessions",
                             json{{"email", email}, {"password", "load test password"}}.dump(),
                             "application/json");
        });
    print("sign-in", static_cast<int>(cores) * 2, signIns);
    double ms = millisecondsPerHash();
    double bound = cores * 1000.0 / ms;
    std::printf(
        "argon2id %.1f ms per hash on one core; bound %.0f sign-ins/s; measured %.0f (%.0f %% of it)\n", ms,
        bound, signIns.perSecond, 100.0 * signIns.perSecond / bound);
    double ceiling = hashesPerSecondOnAllCores(hashWorkers, cores, options.seconds);
    std::printf("argon2id on all %u cores at once, no HTTP: %.0f hashes/s; sign-ins reach %.0f %% of that\n",
                cores, ceiling, 100.0 * signIns.perSecond / ceiling);
}

// Gone, or a zombie its parent has not yet waited for.
bool ended(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("State:", 0) == 0) return line.find('Z') != std::string::npos;
    return true;
}

void stopAndTime(pid_t pid) {
    auto sent = Steady::now();
    kill(pid, SIGTERM);
    for (int tick = 0; tick < 200 && !ended(pid); ++tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    double millis = std::chrono::duration<double, std::milli>(Steady::now() - sent).count();
    if (ended(pid))
        std::printf("SIGTERM under attack: the service ended in %.0f ms\n", millis);
    else
        std::printf("SIGTERM under attack: the service was still running after %.0f ms\n", millis);
}

// A normal player's saves and sign-ins while the attack is kept up; the service's memory
// sampled all along.
void runAttack(int port, const Options& options, pid_t serverPid) {
    std::string stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    std::string email = "player-" + stamp + "@example.com";
    Account player = signUp(port, email);
    const std::string body = recordOfAboutOneKiB();
    double before = residentMegabytes(serverPid);

    tools::AttackLoad attack(port, {});
    auto opening = Steady::now();
    attack.start();
    double openSeconds = std::chrono::duration<double>(Steady::now() - opening).count();
    std::atomic<bool> measuring{true};
    std::atomic<double> peak{residentMegabytes(serverPid)};
    std::thread sampler([&] {
        while (measuring) {
            double now = residentMegabytes(serverPid);
            if (now > peak) peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::atomic<std::size_t> signInsTried{0}, signInsAnswered{0};
    std::thread signingIn([&] {
        httplib::Client http("127.0.0.1", port);
        http.set_connection_timeout(5, 0);
        http.set_read_timeout(5, 0);
        for (std::size_t n = 0; n < 1000 && measuring; ++n) {
            ++signInsTried;
            auto res =
                http.Post("/v1/sessions", json{{"email", email}, {"password", "load test password"}}.dump(),
                          "application/json");
            if (res && res->status == 200) ++signInsAnswered;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    auto put = measure(port, 1, options.seconds, [&](int, httplib::Client& http) {
        http.set_connection_timeout(5, 0);
        http.set_read_timeout(5, 0);
        return http.Put("/v1/db/users/" + player.id, {{"Authorization", "Bearer " + player.token}}, body,
                        "application/json");
    });
    measuring = false;
    signingIn.join();
    sampler.join();
    if (options.stopUnderAttack && options.serverPid) stopAndTime(options.serverPid);
    attack.stop();
    auto tally = attack.tally();
    std::printf(
        "attack: %zu slow (reopened %zu times as they were cut off) and %zu idle connections, opened in "
        "%.1f s; %zu hostile requests, %zu refused with 4xx\n",
        tally.slowOpen, tally.slowReopened, tally.idleOpen, openSeconds, tally.hostileSent,
        tally.hostileRefused);
    print("PUT under attack", 1, put);
    std::printf("sign-ins under attack: %zu of %zu answered 200\n", signInsAnswered.load(),
                signInsTried.load());
    std::printf("service resident memory: %.1f MB before, %.1f MB at the peak of the attack%s\n", before,
                peak.load(), options.port == 0 ? " (this process: service and attacker together)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    auto hashWorkers = HashWorkerPool::start(cores);  // as the program does, before any thread
    OpenFileLimit::raiseFor(8192);                    // the attack's sockets, and the service's if here
    auto dataDir =
        std::filesystem::temp_directory_path() / ("tessera-cloud-load-" + std::to_string(getpid()));
    ServiceConfig config;
    config.dataDir = dataDir;
    config.database = options.database;
    config.listenPort = 0;
    config.addressAttempts.limit = 1'000'000'000;  // one loopback address plays every client
    config.accountFailures.limit = 1'000'000'000;
    config.recordWrites.limit = 1'000'000'000;

    std::FILE* discard = std::fopen("/dev/null", "w");  // the log lines are written, just not kept
    SystemClock clock;
    {
        std::unique_ptr<CloudServer> server;
        int port = options.port;
        if (port == 0) {
            server = std::make_unique<CloudServer>(config, clock, discard, hashWorkers.get());
            port = server->start();
        }
        std::printf("tessera-cloud-load: %s, %u cores, %.1f s per figure\n",
                    options.port               ? ("the service at port " + std::to_string(port)).c_str()
                    : options.database.empty() ? "SQLite"
                                               : "PostgreSQL",
                    cores, options.seconds);
        if (!options.skipThroughput) runThroughput(port, options, cores, *hashWorkers);
        if (options.attack) runAttack(port, options, options.serverPid ? options.serverPid : getpid());
        if (server) server->stop();
    }
    std::fclose(discard);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return 0;
}
