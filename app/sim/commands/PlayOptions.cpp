#include "app/sim/commands/PlayOptions.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace tessera {

namespace {

struct Option {
    std::string_view name;
    bool takesValue;
    // Applies the value (empty for a flag); a fault text when the value is wrong.
    std::function<std::optional<std::string>(PlayOptions&, const std::string&)> apply;
};

template <class Number>
std::optional<Number> ReadNumber(const std::string& text, Number least) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < least) return std::nullopt;
    return value;
}

const Option kOptions[] = {
    {"--levels", true,
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         options.levelsFolder = value;
         return std::nullopt;
     }},
    {"--level", true,
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         const auto level = ReadNumber<int>(value, 1);
         if (!level) return "--level needs a level number from 1, not \"" + value + "\"";
         options.level = *level;
         return std::nullopt;
     }},
    {"--seed", true,
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         const auto seed = ReadNumber<std::uint64_t>(value, 0);
         if (!seed) return "--seed needs a whole number from 0, not \"" + value + "\"";
         options.seed = *seed;
         return std::nullopt;
     }},
    {"--board", true,
     [](PlayOptions& options, const std::string& value) -> std::optional<std::string> {
         options.boardFile = value;
         return std::nullopt;
     }},
    {"--settle", false,
     [](PlayOptions& options, const std::string&) -> std::optional<std::string> {
         options.settle = true;
         return std::nullopt;
     }},
};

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
    options.levelsFolder = std::move(defaultLevels);
    for (std::size_t at = 0; at < args.size(); ++at) {
        const Option* option = FindOption(args[at]);
        if (option == nullptr) {
            fault = "unknown option \"" + args[at] + "\"";
            return std::nullopt;
        }
        std::string value;
        if (option->takesValue) {
            if (at + 1 == args.size()) {
                fault = std::string(option->name) + " needs a value";
                return std::nullopt;
            }
            value = args[++at];
        }
        if (auto wrong = option->apply(options, value)) {
            fault = *wrong;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace tessera
