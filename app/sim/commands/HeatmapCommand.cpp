/*
 * Plays a batch of bot games on one level, averages what the games recorded for the cells, and
 * hands the averages out as a PNG and one line of JSON. The arguments are split first: --out stays
 * here and the rest goes to the bot's parser. The outcomes are then summed and divided in place,
 * so the picture and the report show the same two grids. The picture is written before the report,
 * so JSON on `out` means that the file was written.
 */
#include "app/sim/commands/HeatmapCommand.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/BotOptions.h"
#include "app/sim/commands/HeatmapPicture.h"
#include "platform/engine/NullLog.h"
#include "platform/services/CachedResources.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {

namespace {

constexpr int kDefaultRuns = 500;

// Turns a flat row-by-row list into nested arrays rounded to two decimals: 0.456 becomes 45.6,
// rounds to 46 and is stored as 0.46. `values` must hold at least cols * rows entries, as the
// index is not checked here.
nlohmann::ordered_json Grid(const std::vector<double>& values, int cols, int rows) {
    nlohmann::ordered_json grid = nlohmann::ordered_json::array();
    for (int row = 0; row < rows; ++row) {
        nlohmann::ordered_json line = nlohmann::ordered_json::array();
        for (int col = 0; col < cols; ++col) {
            line.push_back(std::round(values[static_cast<std::size_t>(row * cols + col)] * 100.0) / 100.0);
        }
        grid.push_back(std::move(line));
    }
    return grid;
}

}  // namespace

int HeatmapCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> botArgs;
    std::optional<std::filesystem::path> picture;
    for (std::size_t at = 0; at < args.size(); ++at) {
        if (args[at] != "--out") {
            botArgs.push_back(args[at]);
        } else if (at + 1 < args.size()) {
            // The increment steps over the file name so that it does not reach the bot's parser. A
            // trailing --out without a value leaves `picture` unset, which ends in the usage error
            // below.
            picture = args[++at];
        }
    }
    std::string fault;
    std::optional<BotOptions> options = BotOptions::Parse(botArgs, defaultLevels_, fault, kDefaultRuns);
    if (!options || !picture || options->allLevels) {
        err << "tessera-sim heatmap: "
            << (!options   ? fault
                : !picture ? "--out FILE.png is needed"
                           : "--all is the bot's")
            << '\n';
        return UsageError(err);
    }
    options->style.watchCells = true;
    NullLog quiet;
    DirectoryResources files({{"Levels/", options->levelsFolder}}, quiet);
    CachedResources levels(files);
    const std::vector<BotGame::Outcome> outcomes = BotCommand::PlayAll(*options, options->level, levels);
    // All games play the same level, so the first outcome gives the load result and the board size
    // for the whole batch.
    const BotGame::Outcome& first = outcomes.front();
    if (!first.loaded) {
        err << "tessera-sim heatmap: level " << options->level << " does not load from "
            << options->levelsFolder.string() << '\n';
        return kExitFaults;
    }
    const auto cells = static_cast<std::size_t>(first.cols * first.rows);
    std::vector<double> goalLeft(cells, 0.0);
    std::vector<double> cleared(cells, 0.0);
    int losses = 0;
    for (const BotGame::Outcome& outcome : outcomes) {
        for (std::size_t at = 0; at < cells && at < outcome.cleared.size(); ++at)
            cleared[at] += outcome.cleared[at];
        // Won games count towards the cleared pieces but not towards the goal left, which is
        // averaged over lost games alone.
        if (outcome.won) continue;
        ++losses;
        for (std::size_t at = 0; at < cells && at < outcome.goalLeftCells.size(); ++at) {
            goalLeft[at] += outcome.goalLeftCells[at];
        }
    }
    for (std::size_t at = 0; at < cells; ++at) {
        cleared[at] /= static_cast<double>(outcomes.size());
        // With no lost game the sums are all 0, and a divisor of 1 keeps them 0 where 0 / 0 would
        // give NaN. With 40 losses and a sum of 10, a cell shows 0.25.
        goalLeft[at] /= std::max(1, losses);
    }
    if (!HeatmapPicture::Draw(first.cols, first.rows, first.cellsOnBoard, goalLeft, cleared)
             .Write(*picture)) {
        err << "tessera-sim heatmap: cannot write " << picture->string() << '\n';
        return kExitFaults;
    }
    nlohmann::ordered_json report;
    report["level"] = options->level;
    report["runs"] = outcomes.size();
    report["losses"] = losses;
    report["out"] = picture->string();
    report["goalLeftAtLoss"] = Grid(goalLeft, first.cols, first.rows);
    report["cleared"] = Grid(cleared, first.cols, first.rows);
    out << report.dump() << '\n';
    return kExitSuccess;
}

}  // namespace tessera
