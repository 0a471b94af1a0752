/*
 * Plays each level of a folder many times with the bot and tests the rates against targets chosen
 * by the level's kind. Run parses the options, reads the kinds and handles the files one by one;
 * Faults turns a level's figures into a text, where an empty one means the level passes. Each
 * check appends to that text, so several misses end up on one line, joined by semicolons.
 */
#include "app/sim/commands/CurveCheck.h"

#include <cmath>
#include <vector>

#include "app/sim/commands/BotCommand.h"
#include "app/sim/commands/BotOptions.h"
#include "app/sim/commands/BotStatistics.h"
#include "app/sim/commands/CurveFile.h"
#include "app/sim/commands/LevelFileFinder.h"
#include "app/sim/commands/SimCommand.h"
#include "platform/engine/NullLog.h"
#include "platform/services/CachedResources.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {

namespace {

long Percent(double share) { return std::lround(share * 100.0); }

// "name 35 % (30-40) is outside 60-90 %" when the whole interval lies outside the range.
void CheckRate(const char* name, int hits, int games, double low, double high, std::string& faults) {
    // Without games there is no rate to judge. A level that was never won thus skips both star
    // checks and is left to the win rate to fail.
    if (games == 0) return;
    const BotStatistics::Interval interval = BotStatistics::Wilson(hits, games);
    // The ranges overlap when each starts no later than the other ends. Against 60-90 %, an
    // interval of 55-62 % passes because 62 reaches 60, while 30-40 % is reported because 40 does
    // not.
    if (interval.high >= low && interval.low <= high) return;
    faults += std::string(faults.empty() ? "" : "; ") + name + " " +
              std::to_string(Percent(double(hits) / games)) + " % (" + std::to_string(Percent(interval.low)) +
              "-" + std::to_string(Percent(interval.high)) + ") is outside " + std::to_string(Percent(low)) +
              "-" + std::to_string(Percent(high)) + " %";
}

}  // namespace

// Star rates are taken over the wins, the other rates over all games. Few wins make for wide star
// intervals, so those checks then report less readily.
std::string CurveCheck::Faults(const BotFigures& figures, const TuneTargets& targets) {
    std::string faults;
    CheckRate("win", figures.wins, figures.games, targets.winLow, targets.winHigh, faults);
    CheckRate("3 stars of wins", figures.ThreeStars(), figures.wins, targets.threeStarsLow,
              targets.threeStarsHigh, faults);
    CheckRate("2 stars or more of wins", figures.TwoStarsOrMore(), figures.wins, targets.twoStarsLow,
              targets.twoStarsHigh, faults);
    // The lower bound of 0 leaves only the upper one to be broken.
    CheckRate("goal met below the first star", figures.Lost(BotLoss::ScoreShort), figures.games, 0.0,
              targets.scoreShortHigh, faults);
    // Game length is held to the limit only where the limit is itself a time. With 60 s, a longest
    // lost game of 120 s passes and one of 121 s is reported.
    if (figures.limitType == LIMIT::TIME && figures.limitAtStart > 0) {
        const double longest = BotStatistics::Percentile(figures.secondsLost, 1.0);
        if (longest > 2.0 * figures.limitAtStart) {
            faults += std::string(faults.empty() ? "" : "; ") + "a lost game lasted " +
                      std::to_string(std::lround(longest)) + " s, past twice the limit of " +
                      std::to_string(figures.limitAtStart) + " s";
        }
    }
    return faults;
}

int CurveCheck::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // The first argument is the folder and is read without a further test below, so an empty list
    // has to leave here.
    if (args.empty()) {
        err << "usage: tessera-sim check --curve FOLDER [--runs R] [--seed S] [--jobs J]\n";
        return SimCommand::kExitUsage;
    }
    std::vector<std::string> botArgs(args.begin() + 1, args.end());
    std::string fault;
    const std::optional<BotOptions> options = BotOptions::Parse(botArgs, args.front(), fault, kDefaultRuns);
    // The curve file is read only once the options have parsed, so fault holds the message of
    // whichever step failed first.
    const std::optional<CurveFile> curve =
        options ? CurveFile::Read(options->levelsFolder, fault) : std::nullopt;
    if (!options || !curve) {
        err << "tessera-sim check --curve: " << fault << '\n';
        // Parsed options mean that the curve file was at fault, not the command line, and the exit
        // code tells the two apart.
        return options ? SimCommand::kExitFaults : SimCommand::kExitUsage;
    }
    const std::vector<std::filesystem::path> files = LevelFileFinder::LevelFilesIn(options->levelsFolder);
    // An empty folder fails the check; it does not pass as zero levels on their curve.
    if (files.empty()) {
        out << options->levelsFolder.string() << ": no level files\n";
        return SimCommand::kExitFaults;
    }
    NullLog quiet;
    DirectoryResources folder({{"Levels/", options->levelsFolder}}, quiet);
    CachedResources levels(folder);
    int failed = 0;
    for (const std::filesystem::path& file : files) {
        // The dereference relies on LevelFilesIn listing only files whose names give a level
        // number.
        const int level = *LevelFileFinder::LevelNumberOf(file);
        const CurveFile::Kind kind = curve->KindOf(level);
        const TuneTargets targets = kind == CurveFile::Kind::Hard       ? TuneTargets::Hard()
                                    : kind == CurveFile::Kind::Tutorial ? TuneTargets::Tutorial()
                                                                        : TuneTargets::Normal();
        const std::vector<BotGame::Outcome> outcomes = BotCommand::PlayAll(*options, level, levels);
        // The outcomes all come from the same level, so the first one tells whether it loads. This
        // needs at least one outcome from PlayAll.
        std::string faults =
            outcomes.front().loaded ? Faults(BotFigures::Of(outcomes), targets) : "does not load";
        out << "level " << level << " (" << CurveFile::NameOf(kind)
            << "): " << (faults.empty() ? "ok" : faults) << '\n';
        // Counts levels, not misses: a level out on three rates adds 1.
        failed += faults.empty() ? 0 : 1;
    }
    out << (files.size() - static_cast<std::size_t>(failed)) << " of " << files.size()
        << " levels on their curve\n";
    return failed == 0 ? SimCommand::kExitSuccess : SimCommand::kExitFaults;
}

}  // namespace tessera
