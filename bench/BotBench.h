#pragma once

// What the bench programs that play the bot's games share: their command line and running
// the games of seeds 1 ... runs on a few threads (each game is a world of its own).

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/InstallLayout.h"

namespace tessera::bench {

// [--runs N] [--levels DIR] [LEVEL...]; no level named means every level file of the folder.
struct BotBenchOptions {
    int runs = 100;
    std::filesystem::path folder = InstallLayout::Levels();
    std::vector<int> levels;

    static BotBenchOptions Parse(int argc, char** argv) {
        BotBenchOptions options;
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (arg == "--runs" && i + 1 < argc) {
                options.runs = std::max(1, std::atoi(argv[++i]));
            } else if (arg == "--levels" && i + 1 < argc) {
                options.folder = argv[++i];
            } else {
                options.levels.push_back(std::atoi(argv[i]));
            }
        }
        if (options.levels.empty()) {
            for (const auto& entry : std::filesystem::directory_iterator(options.folder)) {
                const std::string name = entry.path().filename().string();
                if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
                    options.levels.push_back(std::stoi(name));
            }
            std::sort(options.levels.begin(), options.levels.end());
        }
        return options;
    }
};

// play(seed) for seeds 1 ... runs, in seed order in the result.
template <class Result, class Play>
std::vector<Result> PlaySeeds(int runs, const Play& play) {
    constexpr int kJobs = 4;
    std::vector<Result> results(static_cast<std::size_t>(runs));
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int job = 0; job < kJobs; ++job) {
        workers.emplace_back([&] {
            for (int run = next++; run < runs; run = next++)
                results[static_cast<std::size_t>(run)] = play(static_cast<std::uint64_t>(run + 1));
        });
    }
    for (std::thread& worker : workers) worker.join();
    return results;
}

}  // namespace tessera::bench
