/*
 * Searches for a limit and star scores that bring a simulated player's win rate to a target. Run
 * keeps its own switches, passes the other words to the bot's option parser, reads the level file
 * and lets LevelTuner make a proposal. It prints the proposed level lines, with the measured rates
 * as "#" remarks around them, and changes the level file only when told to write.
 */
#include "app/sim/commands/TuneCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/sim/commands/BotOptions.h"
#include "app/sim/commands/BotStatistics.h"
#include "app/sim/commands/LevelFileLines.h"
#include "app/sim/commands/LevelTuner.h"
#include "platform/engine/NullLog.h"
#include "platform/services/CachedResources.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {

namespace {

constexpr int kDefaultRuns = 1000;

// Rounds to the nearest whole percent: 0.456 gives 46.
long Percent(double share) { return std::lround(share * 100.0); }

// Gives the rate with its Wilson interval in brackets, which shows how far the number of games can
// be relied on. With no games the rate is 0, which avoids dividing by zero.
std::string RateText(int hits, int games) {
    const BotStatistics::Interval interval = BotStatistics::Wilson(hits, games);
    return std::to_string(games > 0 ? Percent(static_cast<double>(hits) / games) : 0) + " % (" +
           std::to_string(Percent(interval.low)) + "-" + std::to_string(Percent(interval.high)) + ")";
}

}  // namespace

int TuneCommand::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> botArgs;
    bool hard = false;
    bool write = false;
    bool tutorial = false;
    std::optional<int> aim;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg == "--hard" || arg == "--write" || arg == "--tutorial") {
            (arg == "--hard" ? hard : arg == "--write" ? write : tutorial) = true;
        } else if (arg == "--win") {
            int percent = 0;
            // A missing value becomes an empty text, which the check below refuses like any other
            // wrong value; "12.5" and "50%" fail there because the parse stops before the end.
            const std::string value = at + 1 < args.size() ? args[++at] : "";
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
            if (value.empty() || error != std::errc{} || stop != value.data() + value.size() || percent < 1 ||
                percent > 99) {
                err << "tessera-sim tune: --win needs a whole percentage from 1 to 99, not \"" << value
                    << "\"\n";
                return UsageError(err);
            }
            aim = percent;
        } else {
            // Words not known here are not judged here: the bot's parser gets them in their order
            // and reports the wrong ones.
            botArgs.push_back(arg);
        }
    }
    std::string fault;
    std::optional<BotOptions> options = BotOptions::Parse(botArgs, defaultLevels_, fault, kDefaultRuns);
    // Options that parse well can still be refused, since tuning works on one level and records no
    // games. The message is the parser's own fault text only when parsing failed.
    if (!options || options->allLevels || options->recordFolder) {
        err << "tessera-sim tune: " << (options ? "--all and --record are the bot's, not the tuner's" : fault)
            << '\n';
        return UsageError(err);
    }
    const std::filesystem::path file = options->levelsFolder / std::to_string(options->level);
    // Binary mode keeps the line ends as they are in the file, as the text may be written back. A
    // file that does not open leaves the stream failed, which the test after the copy catches.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream) {
        err << "tessera-sim tune: cannot read " << file.string() << '\n';
        return kExitFaults;
    }
    NullLog quiet;
    DirectoryResources files({{"Levels/", options->levelsFolder}}, quiet);
    CachedResources levels(files);
    // With both switches given, --hard wins over --tutorial.
    TuneTargets targets = hard       ? TuneTargets::Hard()
                          : tutorial ? TuneTargets::Tutorial()
                                     : TuneTargets::Normal();
    // Moves the aim alone: --win 45 aims at 0.45, while winLow and winHigh keep the preset's
    // values and still decide on the remark below.
    if (aim) targets.winAim = *aim / 100.0;
    const std::optional<LevelTuner::Proposal> proposal =
        LevelTuner(levels, *options).Tune(options->level, text.str(), targets, fault);
    if (!proposal) {
        err << "tessera-sim tune: " << fault << '\n';
        return kExitFaults;
    }
    const BotFigures& figures = proposal->figures;
    // The star rates are shares of the wins, not of the games: with 40 wins in 100 games, 10 of
    // them with 3 stars, the 3-star rate is 25 %. The rate below the first star is a share of all
    // games.
    out << "# level " << options->level << ", " << ToString(options->style.skill) << " player, "
        << options->runs << " games a try, win target " << Percent(targets.winLow) << "-"
        << Percent(targets.winHigh) << " %, aiming at " << Percent(targets.WinCentre()) << " %\n"
        << LevelFileLines::LimitLine(proposal->limitType, proposal->limit) << '\n'
        << LevelFileLines::StarsLine(proposal->star1, proposal->star2, proposal->star3) << '\n'
        << "# at these: win " << RateText(figures.wins, figures.games) << ", of wins 2 stars or more "
        << RateText(figures.TwoStarsOrMore(), figures.wins) << " and 3 stars "
        << RateText(figures.ThreeStars(), figures.wins) << "; goal met below the first star in "
        << RateText(figures.Lost(BotLoss::ScoreShort), figures.games) << " of games\n";
    const double winRate = figures.games > 0 ? static_cast<double>(figures.wins) / figures.games : 0.0;
    // Compares the unrounded rate, so the remark can appear although the printed percentages look
    // equal: 0.604 prints as 60 but lies above a bound of 0.60. It stops neither the writing nor
    // the success code.
    if (winRate < targets.winLow || winRate > targets.winHigh) {
        out << "# no limit reaches the target: the board, the bombs or the colours need a change\n";
    }
    if (!write) return kExitSuccess;
    // Opening with trunc empties the level file, so this waits until the proposal, with its full
    // new text, is ready.
    std::ofstream rewrite(file, std::ios::binary | std::ios::trunc);
    rewrite << proposal->text;
    if (!rewrite) {
        err << "tessera-sim tune: cannot write " << file.string() << '\n';
        return kExitFaults;
    }
    out << "# written to " << file.string() << '\n';
    return kExitSuccess;
}

}  // namespace tessera
