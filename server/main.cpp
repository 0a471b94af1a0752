#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "server/CloudServer.h"
#include "server/CommandLine.h"
#include "server/OpenFileLimit.h"
#include "server/SystemClock.h"

using namespace tessera::cloud;

namespace {

// Past this after SIGTERM the process ends whatever is still running: every write it
// acknowledged is already committed.
constexpr auto kStopDeadline = std::chrono::milliseconds(4900);

}  // namespace

int main(int argc, char** argv) {
    auto parsed = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tessera-cloud: %s\n(see tessera-cloud --help)\n", parsed.error.c_str());
        return 2;
    }

    OpenFileLimit::raiseFor(parsed.config.http.maxConnections);

    std::unique_ptr<HashWorkerPool> hashWorkers;
    try {
        hashWorkers = HashWorkerPool::start(std::max(1u, std::thread::hardware_concurrency()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessera-cloud: %s\n", e.what());
        return 1;
    }

    // Signals are taken by one thread with sigwait, so stopping runs outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        SystemClock clock;
        CloudServer server(parsed.config, clock, stderr, hashWorkers.get());
        int port = server.start();
        std::fprintf(stderr, "tessera-cloud listening on %s:%d\n", parsed.config.listenHost.c_str(), port);
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            std::fprintf(stderr, "tessera-cloud stopping\n");
            std::thread([] {
                std::this_thread::sleep_for(kStopDeadline);
                std::fprintf(stderr, "tessera-cloud: requests still running at the stop deadline; ending\n");
                std::_Exit(0);
            }).detach();
            server.stop();
        });
        server.wait();
        stopper.join();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessera-cloud: %s\n", e.what());
        return 1;
    }
    return 0;
}
