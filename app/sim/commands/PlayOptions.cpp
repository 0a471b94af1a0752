/*
 * Turns the command line of "play" into a PlayOptions by way of one table that also produces the
 * help text. Parse walks the arguments from left to right, looks each name up in the table and
 * lets the entry's function check the value and store it; Describe prints the same entries. A new
 * option is therefore one new entry, with no change to either method. Nothing is opened or played
 * here: paths are stored as given.
 */
#include "app/sim/commands/PlayOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace tessera {

namespace {

// One row of the table. Whether `value` is empty decides how Parse reads the command line: a
// non-empty one makes it consume the next argument, an empty one makes the option a flag.
struct Option {
    std::string_view name;
    std::string_view value;  // how the usage names the value; empty for a flag
    std::string_view help;
    // Applies the value (empty for a flag); a fault text when the value is wrong.
    std::function<std::optional<std::string>(PlayOptions&, const std::string&)> apply;
};

// Reads a whole number of at least `least`, or gives nullopt.
template <class Number>
std::optional<Number> ReadNumber(const std::string& text, Number least) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The entire text must be the number: "12x" stops at the x and is refused, as are an empty
    // text and a number too large for the type. from_chars skips no leading spaces and takes no
    // plus sign, and for an unsigned type no minus either, so a seed of "-1" is refused instead of
    // wrapping round.
    if (text.empty() || error != std::errc{} || stop != end || value < least) return std::nullopt;
    return value;
}

// A step of the script, read by its own parser.
template <class Step>
std::optional<std::string> AddStep(PlayOptions& options, const std::string& value) {
    std::string fault;
    const std::optional<Step> step = Step::Parse(value, fault);
    if (!step) return fault;
    // Swaps, taps and boosts share this one list, so they are played in the order they were typed,
    // also when mixed.
    options.script.emplace_back(*step);
    return std::nullopt;
}

// --data and --clock, read by PlayerData.
std::optional<std::string> KeepPlayer(const std::string& option, PlayOptions& options,
                                      const std::string& value) {
    std::optional<std::string> fault;
    // The fault stays empty, meaning success, unless Take fills it in.
    options.player.Take(option, value, fault);
    return fault;
}

// The order here is the order of the help text only; arguments may come in any order. Repeating an
// option that sets a single field overwrites it, so "--level 2 --level 5" plays level 5, while
// steps and pre-game boosts add up.
const Option kOptions[] = {
    {"--levels", "DIR", "the folder of the level files (default: the shipped levels)",
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         options.levelsFolder = value;
         return std::nullopt;
     }},
    {"--level", "N", "the level to play (default 1)",
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         const auto level = ReadNumber<int>(value, 1);
         if (!level) return "--level needs a level number from 1, not \"" + value + "\"";
         options.level = *level;
         return std::nullopt;
     }},
    {"--seed", "S", "the seed of the random source (default 1)",
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         const auto seed = ReadNumber<std::uint64_t>(value, 0);
         if (!seed) return "--seed needs a whole number from 0, not \"" + value + "\"";
         options.seed = *seed;
         return std::nullopt;
     }},
    {"--data", "DIR", PlayerData::kDataHelp,
     [](PlayOptions& options, const std::string& value) { return KeepPlayer("--data", options, value); }},
    {"--clock", "TIME", PlayerData::kClockHelp,
     [](PlayOptions& options, const std::string& value) { return KeepPlayer("--clock", options, value); }},
    {"--board", "FILE", "once the level is Playing, replace its pieces by this board dump",
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         // Only the path is kept; the file is read once the level is running, so an unreadable one
         // is reported then and not as a usage error.
         options.boardFile = value;
         return std::nullopt;
     }},
    {"--settle", "", "then start the cascade at once and run until the board is still",
     [](PlayOptions& options, const std::string&) -> std::optional<std::string> {
         options.settle = true;
         return std::nullopt;
     }},
    {"--bot", "", "after the script, the bot plays until the level ends",
     [](PlayOptions& options, const std::string&) -> std::optional<std::string> {
         options.bot = true;
         return std::nullopt;
     }},
    {"--continue", "HOW", "when the continue offer opens: gems (pay), advert (watch the video) or giveup",
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         std::string fault;
         // An unreadable choice leaves the field empty, which is what tells it apart from a valid
         // one here.
         options.continueChoice = ContinueAnswer::Parse(value, fault);
         if (!options.continueChoice) return fault;
         return std::nullopt;
     }},
    {"--swap", "C,R,DIR", "drag the piece at column C, row R one cell up, down, left or right (repeatable)",
     AddStep<SwapStep>},
    {"--tap", "C,R",
     "press and release the cell at column C, row R, as an armed bomb or colour change is aimed",
     AddStep<TapStep>},
    {"--boost", "NAME", "grant one in-game boost of that kind and tap its button before the next step",
     AddStep<BoostStep>},
    {"--pre-boost", "NAME",
     "grant one pre-game boost of that kind and select it before the level starts (repeatable)",
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         std::string fault;
         const std::optional<BoostType> kind = BoostStep::ParsePreGame(value, fault);
         if (!kind) return fault;
         // Kept apart from the script because these are applied before the level starts, wherever
         // they stand among the steps. Naming a kind twice stores it twice.
         options.preBoosts.push_back(*kind);
         return std::nullopt;
     }},
};

// Names must match exactly: neither a shortened name nor the form "--level=3" is found. The
// pointer stays valid, as it points into the constant table.
const Option* FindOption(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

std::optional<PlayOptions> PlayOptions::Parse(std::span<const std::string> args,
                                              std::filesystem::path defaultLevels, std::string& fault) {
    PlayOptions options;
    // Set before the loop, so that --levels can replace it.
    options.levelsFolder = std::move(defaultLevels);
    for (std::size_t at = 0; at < args.size(); ++at) {
        const Option* option = FindOption(args[at]);
        if (option == nullptr) {
            fault = "unknown option \"" + args[at] + "\"";
            return std::nullopt;
        }
        std::string value;
        if (!option->value.empty()) {
            // Checked before the index moves on, so that an option standing last without its value
            // gives a message instead of a read past the end.
            if (at + 1 == args.size()) {
                fault = std::string(option->name) + " needs a value";
                return std::nullopt;
            }
            // Advancing the index here makes the loop skip the value: in "--level 3 --bot" the
            // option at 0 takes the argument at 1, and the next round looks at 2. The value is
            // taken as it stands, even if it begins with dashes.
            value = args[++at];
        }
        // The first fault ends the parse, and the options gathered so far are dropped.
        if (auto wrong = option->apply(options, value)) {
            fault = *wrong;
            return std::nullopt;
        }
    }
    return options;
}

void PlayOptions::Describe(std::ostream& out) {
    // The forms are gathered first because the width of the column has to be known before the
    // first line is printed.
    std::vector<std::string> forms;
    std::size_t widest = 0;
    for (const Option& option : kOptions) {
        forms.push_back(std::string(option.name) +
                        (option.value.empty() ? "" : " " + std::string(option.value)));
        widest = std::max(widest, forms.back().size());
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
        // Pads each form to the widest plus two spaces. The widest is "--pre-boost NAME" with 16
        // characters, so "--bot" with 5 gets 13 spaces. The index serves both lists because the
        // forms were added in table order.
        out << "  " << forms[i] << std::string(widest + 2 - forms[i].size(), ' ') << kOptions[i].help << '\n';
    }
}

}  // namespace tessera
