/*
 * Turns the command line into a batch of bot games and prints their figures. Run handles one level
 * and prints JSON, while RunAll goes through the folder and prints a table row for each level that
 * loads. Both get their games from PlayAll, which shares one cached set of level files among its
 * threads. Figures go to `out` and complaints to `err`, and the exit code tells whether a fault
 * occurred.
 */
#include "app/sim/commands/BotCommand.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/sim/commands/BotFigures.h"
#include "app/sim/commands/BotReport.h"
#include "app/sim/commands/BotTable.h"
#include "app/sim/commands/LevelFileFinder.h"
#include "platform/engine/NullLog.h"
#include "platform/services/CachedResources.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {

int BotCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::string fault;
    const std::optional<BotOptions> options = BotOptions::Parse(args, defaultLevels_, fault);
    if (!options) {
        err << "tessera-sim bot: " << fault << '\n';
        return UsageError(err);
    }
    if (options->allLevels) return RunAll(*options, out, err);
    NullLog quiet;
    DirectoryResources files({{"Levels/", options->levelsFolder}}, quiet);
    CachedResources levels(files);
    // The clock covers only the games, and measures elapsed time over all threads rather than the
    // sum of their work.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<BotGame::Outcome> outcomes = PlayAll(*options, options->level, levels);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The parser accepts no fewer than one run, so there is a first outcome. All runs read the
    // same level, so the first one speaks for the batch.
    if (!outcomes.front().loaded) {
        err << "tessera-sim bot: level " << options->level << " does not load from "
            << options->levelsFolder.string() << ": " << outcomes.front().loadFault << '\n';
        return kExitFaults;
    }
    if (options->recordFolder && !WriteReplays(outcomes, *options->recordFolder, err)) return kExitFaults;
    // The same cap as in PlayAll, so the report names the threads really used: 8 jobs for 3 runs
    // are reported as 3.
    const int jobs = std::min(options->jobs, options->runs);
    out << BotReport::Build(options->level, jobs, outcomes, took.count(), options->style).dump() << '\n';
    return kExitSuccess;
}

int BotCommand::RunAll(const BotOptions& options, std::ostream& out, std::ostream& err) const {
    const std::vector<std::filesystem::path> files = LevelFileFinder::LevelFilesIn(options.levelsFolder);
    if (files.empty()) {
        err << "tessera-sim bot: no level files in " << options.levelsFolder.string() << '\n';
        return kExitFaults;
    }
    NullLog quiet;
    DirectoryResources folder({{"Levels/", options.levelsFolder}}, quiet);
    CachedResources levels(folder);
    BotTable::PrintHeader(out);
    bool allLoad = true;
    for (const std::filesystem::path& file : files) {
        // The dereference relies on LevelFilesIn listing only files whose name yields a level
        // number.
        const int level = *LevelFileFinder::LevelNumberOf(file);
        const std::vector<BotGame::Outcome> outcomes = PlayAll(options, level, levels);
        if (!outcomes.front().loaded) {
            err << "tessera-sim bot: level " << level << " does not load from " << file.string() << ": "
                << outcomes.front().loadFault << '\n';
            // One level that does not load costs its row but not the rest of the table; it shows
            // again in the exit code.
            allLoad = false;
            continue;
        }
        BotTable::PrintRow(out, level, BotFigures::Of(outcomes));
    }
    return allLoad ? kExitSuccess : kExitFaults;
}

// Hands out run numbers through an atomic counter, so each run is played once by whichever thread
// is free. Threads write to different elements of a vector sized beforehand, which needs no lock
// and keeps the outcomes in seed order whatever the number of jobs.
std::vector<BotGame::Outcome> BotCommand::PlayAll(const BotOptions& options, int level, IResources& levels) {
    std::vector<BotGame::Outcome> outcomes(static_cast<std::size_t>(options.runs));
    // Every game builds the map from all the level files: `levels` reads them once for the run.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t run = next++; run < outcomes.size(); run = next++) {
            outcomes[run] = BotGame::Play(levels, level, options.seed + run, options.style, {},
                                          options.recordFolder.has_value());
        }
    };
    std::vector<std::jthread> threads;
    // Starts at 1 because the calling thread works too: 4 jobs for 10 runs start three threads.
    for (int job = 1; job < std::min(options.jobs, options.runs); ++job) threads.emplace_back(work);
    work();
    // The join must come before the return: the result is taken before local variables are
    // destroyed, so otherwise games could still be writing to it.
    threads.clear();  // joins them
    return outcomes;
}

bool BotCommand::WriteReplays(const std::vector<BotGame::Outcome>& outcomes,
                              const std::filesystem::path& folder, std::ostream& err) {
    std::error_code error;
    // The error is not looked at here; if the folder is missing, opening the first file fails and
    // is reported below.
    std::filesystem::create_directories(folder, error);
    for (const BotGame::Outcome& outcome : outcomes) {
        // Level 12 with seed 7 gives level-12-7.json, and a file of that name from an earlier
        // batch is overwritten.
        const std::filesystem::path file = folder / ("level-" + std::to_string(outcome.replay.level) + "-" +
                                                     std::to_string(outcome.seed) + ".json");
        std::ofstream stream(file, std::ios::binary);
        stream << outcome.replay.ToJson().dump() << '\n';
        if (!stream) {
            err << "tessera-sim bot: cannot write the replay " << file.string() << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace tessera
