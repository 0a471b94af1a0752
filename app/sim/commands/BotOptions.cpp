/*
 * Walks the arguments once, from left to right, and fills a BotOptions that starts with the
 * defaults. The first fault ends the parse with a message and no options, so a caller never gets a
 * half-read set. An option given twice keeps its last value.
 */
#include "app/sim/commands/BotOptions.h"

#include <charconv>
#include <thread>

namespace tessera {

namespace {

// Accepts the text only if all of it is one number in range for the type: "12x", an empty text, a
// leading blank or plus sign and an overflow all fail. A number below `least` is still written to
// `value`, so the caller must heed the result.
template <class Number>
bool ReadNumber(const std::string& text, Number least, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end && value >= least;
}

}  // namespace

std::optional<BotOptions> BotOptions::Parse(std::span<const std::string> args,
                                            std::filesystem::path defaultLevels, std::string& fault,
                                            int defaultRuns) {
    BotOptions options;
    options.runs = defaultRuns;
    options.levelsFolder = std::move(defaultLevels);
    // hardware_concurrency may return 0 when the number is not known, hence the floor of 1.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& name = args[at];
        if (name == "--boosts" || name == "--all") {
            (name == "--all" ? options.allLevels : options.style.boosts) = true;
            continue;
        }
        if (name != "--levels" && name != "--level" && name != "--runs" && name != "--seed" &&
            name != "--jobs" && name != "--record" && name != "--skill" && name != "--continues") {
            fault = "unknown option \"" + name + "\"";
            return std::nullopt;
        }
        if (at + 1 == args.size()) {
            fault = name + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: "--levels --all" names a
        // folder called "--all".
        const std::string& value = args[++at];
        bool read = true;
        if (name == "--skill") {
            const std::optional<BotSkill> skill = ParseBotSkill(value, fault);
            if (!skill) return std::nullopt;
            options.style.skill = *skill;
        } else if (name == "--continues") {
            read = ReadNumber(value, 0, options.style.continues);
        } else if (name == "--levels") {
            options.levelsFolder = value;
        } else if (name == "--record") {
            options.recordFolder = value;
        } else if (name == "--level") {
            read = ReadNumber(value, 1, options.level);
        } else if (name == "--runs") {
            read = ReadNumber(value, 1, options.runs);
        } else if (name == "--jobs") {
            read = ReadNumber(value, 1, options.jobs);
        } else {
            // Only --seed gets here, because the check above turned away unknown names. A new
            // option needs both an entry there and a branch of its own, or it would be read as the
            // seed.
            read = ReadNumber<std::uint64_t>(value, 0, options.seed);
        }
        if (!read) {
            fault = name + " needs a whole number from " +
                    (name == "--seed" || name == "--continues" ? "0" : "1") + ", not \"" + value + "\"";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace tessera
