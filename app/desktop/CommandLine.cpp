#include "app/desktop/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "app/desktop/UsageError.h"

namespace tessera {

namespace {

// Larger pictures than this are a typo, not a screenshot.
constexpr int kLargestSide = 8192;
// More than an hour of play is a typo as well.
constexpr float kLongestPlaySeconds = 3600.0f;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12a" stops at the "a" and is refused, as are an empty
    // text, a leading space or plus sign, and a number too large for the type.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> Seconds(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ShotScreen ScreenNamed(std::string_view name) {
    if (name == "map") return ShotScreen::Map;
    if (name == "level") return ShotScreen::Level;
    if (name == "complete") return ShotScreen::Complete;
    if (name == "continue") return ShotScreen::Continue;
    throw UsageError("--screen is map, level, complete or continue, not " + Quoted(name));
}

int LevelNumber(std::string_view text) {
    const std::optional<int> number = WholeNumber<int>(text);
    if (!number || *number < 1) throw UsageError("--level needs a level number from 1, not " + Quoted(text));
    return *number;
}

std::uint64_t Seed(std::string_view text) {
    // Parsing as unsigned refuses a minus sign, so "-1" is an error and does not wrap to a huge
    // seed.
    const std::optional<std::uint64_t> seed = WholeNumber<std::uint64_t>(text);
    if (!seed) throw UsageError("--seed needs a whole number from 0, not " + Quoted(text));
    return *seed;
}

float PlaySeconds(std::string_view text) {
    const std::optional<float> seconds = Seconds(text);
    if (!seconds || *seconds < 0.0f || *seconds > kLongestPlaySeconds) {
        throw UsageError("--after needs seconds from 0 to 3600, not " + Quoted(text));
    }
    return *seconds;
}

void ReadSize(std::string_view text, ScreenshotRequest& request) {
    const std::size_t cross = text.find('x');
    const std::optional<int> width =
        cross == std::string_view::npos ? std::nullopt : WholeNumber<int>(text.substr(0, cross));
    const std::optional<int> height =
        cross == std::string_view::npos ? std::nullopt : WholeNumber<int>(text.substr(cross + 1));
    const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kLargestSide; };
    if (!fits(width) || !fits(height)) {
        throw UsageError("--size needs WIDTHxHEIGHT in pixels, each 1 to 8192, such as 540x960, not " +
                         Quoted(text));
    }
    request.width = *width;
    request.height = *height;
}

}  // namespace

ProgramOptions CommandLine::Parse(const std::vector<std::string>& args,
                                  const std::filesystem::path& defaultLevels) {
    ProgramOptions options;
    options.levels = defaultLevels;
    ScreenshotRequest shot;
    std::optional<std::string> screenshotOnly;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        const bool takesValue = name == "--levels" || name == "--screenshot" || name == "--screen" ||
                                name == "--level" || name == "--seed" || name == "--after" ||
                                name == "--size" || name == "--menu";
        if (!takesValue) throw UsageError("unknown argument " + Quoted(name));
        if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
        const std::string& value = args[++i];
        if (name == "--levels") {
            options.levels = value;
        } else if (name == "--screenshot") {
            if (value.empty()) throw UsageError("--screenshot needs a file name");
            shot.file = value;
        } else {
            screenshotOnly = name;
            if (name == "--screen") shot.screen = ScreenNamed(value);
            if (name == "--level") shot.level = LevelNumber(value);
            if (name == "--seed") shot.seed = Seed(value);
            if (name == "--after") shot.afterSeconds = PlaySeconds(value);
            if (name == "--size") ReadSize(value, shot);
            if (name == "--menu") {
                if (value.empty()) throw UsageError("--menu needs the name of a menu, such as LiveShop");
                shot.menu = value;
            }
        }
    }
    if (options.help) return options;
    if (!shot.file.empty()) {
        options.screenshot = shot;
    } else if (screenshotOnly) {
        throw UsageError(*screenshotOnly + " belongs to a screenshot: add --screenshot FILE.png");
    }
    if (options.screenshot && options.headless)
        throw UsageError("--headless and --screenshot do not go together");
    if (!std::filesystem::is_directory(options.levels)) {
        throw UsageError("the level folder " + Quoted(options.levels.string()) + " does not exist");
    }
    return options;
}

}  // namespace tessera
